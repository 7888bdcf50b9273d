#pragma once
// INI-style configuration files (the simulator's panel files), edited the way
// the platform's private profile functions edit them: section and key names
// compare without regard to case or surrounding blanks, a missing section is
// added at the end (after a blank line), and every line the edit does not
// touch stays byte for byte as it was, line endings included.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

class PrivateProfile {
 public:
  // Takes the file's bytes (empty for a new file).
  explicit PrivateProfile(QByteArray bytes = {});

  // Reads a file: a missing file reads as empty; nothing, with the reason in
  // `error`, when something is there that cannot be read whole.
  static std::optional<PrivateProfile> read(const QString& path, QString* error = nullptr);

  QByteArray bytes() const;

  // The names of the sections in file order, as written.
  QStringList sections() const;
  // A key's value (blanks around it dropped); nothing when the section or key is missing.
  std::optional<QString> value(const QString& section, const QString& key) const;

  // Sets one key: replaces its line, or adds it after the section's last
  // entry, or adds the section with it at the end of the file.
  void write_string(const QString& section, const QString& key, const QString& value);
  // Makes `lines` the whole content of the section (its entries and comments
  // go; blank lines that separate it from the next section stay), or adds the
  // section at the end of the file.
  void write_section(const QString& section, const QStringList& lines);

 private:
  struct Line {
    QByteArray text;  // without its line ending
    QByteArray end;   // "\r\n", "\n", "\r" or empty for a last line without one
  };
  // First line of the section's header, or -1; `end` gets the index after its last line.
  int find_section(const QString& section, int* end) const;
  QByteArray line_end() const;
  void append_section(const QString& section, const QStringList& lines);

  QList<Line> lines_;
};

}  // namespace sv
