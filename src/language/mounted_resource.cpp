// Registration of binary resource files under unique roots.
#include "language/mounted_resource.h"

#include <QResource>
#include <utility>

namespace k36 {
namespace {

QString nextRoot() {
  // The counter only grows, so each mount in a run gets a root of its own ("/k36-module-1",
  // "/k36-module-2"). A failed registration also uses up a number.
  static int mounts = 0;
  return QStringLiteral("/k36-module-%1").arg(++mounts);
}

}  // namespace

MountedResource::MountedResource(const QString& rccPath) : m_rccPath(rccPath) {
  const QString root = nextRoot();
  // On failure m_root stays empty, which is what isMounted() reports.
  if (QResource::registerResource(rccPath, root)) m_root = root;
}

MountedResource::~MountedResource() {
  unmount();
}

MountedResource::MountedResource(MountedResource&& other) noexcept
    : m_rccPath(std::move(other.m_rccPath)), m_root(std::exchange(other.m_root, QString())) {}

MountedResource& MountedResource::operator=(MountedResource&& other) noexcept {
  if (this != &other) {
    // This object's own mount is released before it takes over the other's.
    unmount();
    m_rccPath = std::move(other.m_rccPath);
    m_root = std::exchange(other.m_root, QString());
  }
  return *this;
}

QString MountedResource::path(const QString& inner) const {
  return QLatin1Char(':') + m_root + QLatin1Char('/') + inner;
}

void MountedResource::unmount() {
  // Unregistering needs the same file path and root that registration used.
  if (isMounted()) QResource::unregisterResource(m_rccPath, m_root);
  m_root.clear();
}

}  // namespace k36
