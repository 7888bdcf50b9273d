/*
 * Loads a gauge shared library with dlopen and accepts it only if its exported linkage, import
 * table and resources function match the interface. The resulting object keeps the handle and the
 * looked-up records until it is destroyed, which unloads the library. Picture lookups by id go
 * through the resources the gauge handed over, and a picture whose fields are out of range counts
 * as absent.
 */
#include "gauge/host/gauge_library.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace sv {

namespace {

constexpr int kLargestPicture = 4096;

// A picture is used only with both arrays present and each side from 1 to 4096 pixels.
bool sane(const SvPicture& p) {
  return p.palette != nullptr && p.pixels != nullptr && p.size.width > 0 && p.size.height > 0 &&
         p.size.width <= kLargestPicture && p.size.height <= kLargestPicture;
}

}  // namespace

std::unique_ptr<GaugeLibrary> GaugeLibrary::open(const QString& path, QString* error) {
  const auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("%1 is not a panel gauge: %2").arg(path, why);
    return nullptr;
  };
  // Only an absolute path: a bare name would be looked for along the library path.
  const QFileInfo file(path);
  if (!file.isAbsolute()) return fail(QStringLiteral("the gauge must be named by its absolute path."));
  if (!file.isFile()) return fail(QStringLiteral("there is no such file."));

  // Each failure below returns while `lib` still owns the handle, so its destructor closes the
  // library again.
  std::unique_ptr<GaugeLibrary> lib(new GaugeLibrary);
  // RTLD_NOW resolves all of the gauge's symbols here, so an unresolved one fails the load rather
  // than a later call.
  lib->handle_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!lib->handle_) return fail(QString::fromLocal8Bit(dlerror()));
  lib->linkage_ = static_cast<SvGaugeLinkage*>(dlsym(lib->handle_, "Linkage"));
  lib->imports_ = static_cast<SvImportTable*>(dlsym(lib->handle_, "ImportTable"));
  const auto resources = reinterpret_cast<SvGaugeResourcesFn>(dlsym(lib->handle_, SV_GAUGE_RESOURCES_EXPORT));
  if (!lib->linkage_ || !lib->imports_ || !resources)
    return fail(QStringLiteral("it does not export Linkage, ImportTable and %1.")
                    .arg(QLatin1String(SV_GAUGE_RESOURCES_EXPORT)));
  const SvGaugeHeader* gauge = lib->linkage_->gauge;
  if (lib->linkage_->module_id != SV_GAUGE_MODULE_ID || !gauge || gauge->version != SV_GAUGE_HEADER_VERSION)
    return fail(QStringLiteral("its module or gauge header is of another kind."));
  if (lib->imports_->services_id != SV_IMPORT_PANEL_SERVICES)
    return fail(QStringLiteral("it does not ask for the panel services."));
  if (!gauge->elements || !gauge->elements[0] || !gauge->query || !gauge->install || !gauge->initialize ||
      !gauge->update || !gauge->generate || !gauge->draw || !gauge->kill)
    return fail(QStringLiteral("its gauge header lacks elements or routines."));
  lib->resources_ = resources();
  if (!lib->resources_ || lib->resources_->picture_count < 0 ||
      (lib->resources_->picture_count > 0 && !lib->resources_->pictures))
    return fail(QStringLiteral("it hands over no pictures."));
  return lib;
}

GaugeLibrary::~GaugeLibrary() {
  if (handle_) dlclose(handle_);
}

const SvPicture* GaugeLibrary::picture(int id) const {
  for (int i = 0; i < resources_->picture_count; ++i) {
    const SvPicture& p = resources_->pictures[i];
    // The first picture with the id decides: if it fails the checks, a later one with the same id
    // is not looked at.
    if (p.id == id) return sane(p) ? &p : nullptr;
  }
  return nullptr;
}

}  // namespace sv
