#pragma once
// Rich text files, as the rich text box showed them, turned into HTML that
// Qt's text widgets show: paragraphs and their alignment and indent, bold,
// italic, underline, font size and colour, line breaks, tabs, the common
// typographic characters, code-page escapes and Unicode characters. Font
// tables, style sheets, pictures and other destinations are left out.
#include <QByteArray>
#include <QString>

namespace sv {

QString rtf_to_html(const QByteArray& rtf);

}  // namespace sv
