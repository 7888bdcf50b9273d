#include "platform/registry.h"

#include "platform/private_profile.h"
#include "shared/text_file.h"

#include <QDir>
#include <QFileInfo>

namespace sv {

QString registry_path() {
  const QString named = qEnvironmentVariable(kRegistryVariable);
  if (!named.isEmpty()) return named;
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/skyvane98/registry.ini");
}

Registry::Registry(QString path) : path_(std::move(path)) {}

QString Registry::value(const QString& section, const QString& key, QString* error) const {
  const auto file = PrivateProfile::read(path_, error);
  if (!file) return {};
  return file->value(section, key).value_or(QString());
}

bool Registry::set_value(const QString& section, const QString& key, const QString& value, QString* error) {
  const QFileInfo info(path_);
  if (!QDir().mkpath(info.absolutePath())) {
    if (error) *error = QStringLiteral("%1 cannot be made").arg(info.absolutePath());
    return false;
  }
  std::optional<PrivateProfile> file = PrivateProfile::read(path_, error);
  if (!file) return false;
  file->write_string(section, key, value);
  return text::write_bytes(path_, file->bytes(), error);
}

}  // namespace sv
