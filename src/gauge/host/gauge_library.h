#pragma once
// A gauge library loaded by absolute path: its exported records checked and
// held while it is loaded. Unloading drops the library with everything in it.
#include "gauge/gauge_host_abi.h"

#include <QString>
#include <memory>

namespace sv {

class GaugeLibrary {
 public:
  // Loads the file as a gauge; nothing, with the reason in `error`, when it
  // cannot be loaded or does not export the gauge records.
  static std::unique_ptr<GaugeLibrary> open(const QString& path, QString* error);
  ~GaugeLibrary();
  GaugeLibrary(const GaugeLibrary&) = delete;
  GaugeLibrary& operator=(const GaugeLibrary&) = delete;

  SvGaugeLinkage& linkage() const { return *linkage_; }
  SvImportTable& imports() const { return *imports_; }
  SvGaugeHeader& gauge() const { return *linkage_->gauge; }
  const SvGaugeResources& resources() const { return *resources_; }
  // The picture with this id; null when the gauge carries none.
  const SvPicture* picture(int id) const;

 private:
  GaugeLibrary() = default;
  void* handle_ = nullptr;
  SvGaugeLinkage* linkage_ = nullptr;
  SvImportTable* imports_ = nullptr;
  const SvGaugeResources* resources_ = nullptr;
};

}  // namespace sv
