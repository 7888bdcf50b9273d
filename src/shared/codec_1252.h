#pragma once
// Windows-1252, the code page the system's text files are kept in.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sv::text {

QString decode_1252(QByteArrayView bytes);
// The same into `into`, whose room is used again: a reader of many lines keeps one.
void decode_1252(QByteArrayView bytes, QString& into);
QByteArray encode_1252(const QString& text);  // characters outside the code page become '?'
// The characters of `text` that the code page cannot hold, each once, in order.
QString outside_1252(const QString& text);

}  // namespace sv::text
