/*
 * Resolves the registry file's path and reads or sets one key in it through PrivateProfile. Every
 * value and set_value call reads the file anew, so nothing is kept between calls. A counter set by
 * tests can make one chosen read fail.
 */
#include "platform/registry.h"

#include "platform/private_profile.h"
#include "shared/text_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace sv {

QString registry_path() {
  // A non-empty SKYVANE_REGISTRY wins; otherwise XDG_CONFIG_HOME is used, and ~/.config when that
  // is empty.
  const QString named = qEnvironmentVariable(kRegistryVariable);
  if (!named.isEmpty()) return named;
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/skyvane98/registry.ini");
}

namespace {

// 0 means no fault is pending.
std::atomic<int> reads_before_fault{0};

// The registry file as it stands, or nothing with the reason.
std::optional<PrivateProfile> read_registry(const QString& path, QString* error) {
  // With set_registry_read_fault(2), the next read counts down to 1 and succeeds. The one after
  // counts down to 0 and fails with the EIO text; later reads find 0 and go through.
  if (reads_before_fault > 0 && --reads_before_fault == 0) {
    if (error) *error = QStringLiteral("%1 cannot be read: %2").arg(path, QString::fromLocal8Bit(strerror(EIO)));
    return std::nullopt;
  }
  return PrivateProfile::read(path, error);
}

}  // namespace

// A negative nth clamps to 0 and clears the fault.
void set_registry_read_fault(int nth) { reads_before_fault = std::max(nth, 0); }

Registry::Registry(QString path) : path_(std::move(path)) {}

QString Registry::value(const QString& section, const QString& key, QString* error) const {
  const auto file = read_registry(path_, error);
  if (!file) return {};
  return file->value(section, key).value_or(QString());
}

bool Registry::set_value(const QString& section, const QString& key, const QString& value, QString* error) {
  const QFileInfo info(path_);
  // The folder is made first, so that the write has somewhere to go.
  if (!QDir().mkpath(info.absolutePath())) {
    if (error) *error = QStringLiteral("%1 cannot be made").arg(info.absolutePath());
    return false;
  }
  std::optional<PrivateProfile> file = read_registry(path_, error);
  // A file that cannot be read stops the write, so its other keys are never overwritten by an
  // almost empty profile.
  if (!file) return false;
  file->write_string(section, key, value);
  return text::write_bytes(path_, file->bytes(), error);
}

}  // namespace sv
