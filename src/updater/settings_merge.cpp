/*
 * Appends to the user's bytes each update line whose key is not yet present. The keys are tracked
 * in a set, so a key that the update repeats is added only once.
 */
#include "updater/settings_merge.h"

#include <QList>
#include <QSet>

namespace sv {

namespace {

QList<QByteArray> lines_of(const QByteArray& bytes) {
  QByteArray text = bytes;
  text.replace("\r\n", "\n").replace('\r', '\n');
  QList<QByteArray> lines = text.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// The key as the settings reader matches it: the text before the first "=".
QByteArray key_of(const QByteArray& line) {
  const qsizetype eq = line.indexOf('=');
  return eq < 0 ? QByteArray() : line.left(eq);
}

}  // namespace

QByteArray merge_settings(const QByteArray& user, const QByteArray& update, int* added) {
  QSet<QByteArray> present;
  for (const QByteArray& line : lines_of(user)) present.insert(key_of(line));

  // A user file with no newline at all, an empty one included, gets CRLF; for example, "a=1\nb=2"
  // gets "\n".
  const QByteArray end = user.contains("\r\n") || !user.contains('\n') ? QByteArray("\r\n") : QByteArray("\n");
  QByteArray merged = user;
  int count = 0;
  for (const QByteArray& line : lines_of(update)) {
    const QByteArray key = key_of(line);
    // Lines without "=", and lines that start with it, have an empty key and are never added.
    if (key.isEmpty() || present.contains(key)) continue;
    // A last line without its newline gets one first, so the appended line starts on a line of its
    // own.
    if (!merged.isEmpty() && !merged.endsWith('\n') && !merged.endsWith('\r')) merged += end;
    merged += line + end;
    present.insert(key);
    ++count;
  }
  if (added) *added = count;
  return merged;
}

}  // namespace sv
