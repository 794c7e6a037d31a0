// The port folders from the environment.
#include "app/port_environment.h"

#include <QByteArray>
#include <QtGlobal>

namespace k36 {
namespace {

void takeFromEnvironment(const char* variable, std::string& folder) {
  const QByteArray value = qgetenv(variable);
  // An unset or empty variable leaves the folder as PortRoots set it, so only a non-empty value
  // replaces it.
  if (!value.isEmpty()) folder = value.toStdString();
}

}  // namespace

PortRoots portRootsFromEnvironment() {
  PortRoots roots;
  takeFromEnvironment("K36_SYSFS_ROOT", roots.sysfs);
  takeFromEnvironment("K36_DEV_ROOT", roots.dev);
  return roots;
}

}  // namespace k36
