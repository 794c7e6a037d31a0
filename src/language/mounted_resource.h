// A Qt binary resource file made visible under a resource folder of its own.
#pragma once

#include <QString>

namespace k36 {

// Registers an .rcc file under a root no other mount uses, so two modules
// with the same inner paths never shadow each other, and unregisters it on
// destruction. Move-only: exactly one owner unregisters.
class MountedResource {
 public:
  // Nothing is mounted when the file is missing or is no resource file;
  // isMounted() tells.
  explicit MountedResource(const QString& rccPath);
  ~MountedResource();
  MountedResource(MountedResource&& other) noexcept;
  MountedResource& operator=(MountedResource&& other) noexcept;
  MountedResource(const MountedResource&) = delete;
  MountedResource& operator=(const MountedResource&) = delete;

  bool isMounted() const { return !m_root.isEmpty(); }
  // The resource path of a file inside the mount, e.g. ":/k36-module-3/strings.txt".
  QString path(const QString& inner) const;

 private:
  void unmount();

  QString m_rccPath;
  QString m_root;  // empty when nothing is mounted
};

}  // namespace k36
