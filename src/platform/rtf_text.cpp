/*
 * Converts RTF bytes to simple HTML in one pass. A stack of group states follows the braces;
 * control words change the top state or the paragraph settings. Text gathers into runs of one
 * character format. A run becomes a styled span when the format changes or the paragraph ends. A
 * paragraph becomes a p element with the alignment and indent then in force. The colour table
 * fills colours_, which \cf indexes.
 */
#include "platform/rtf_text.h"

#include "shared/text_file.h"
#include "shared/twips.h"

#include <QList>
#include <cctype>
#include <optional>

namespace sv {

namespace {

struct Rgb {
  int red = 0, green = 0, blue = 0;
  // Two hex digits per channel from the low byte: red 255, green 0 and blue 16 give "#ff0010".
  QString name() const {
    return QStringLiteral("#%1%2%3")
        .arg(red & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(green & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(blue & 0xFF, 2, 16, QLatin1Char('0'));
  }
};

struct CharFormat {
  bool bold = false, italic = false, underline = false;
  // Half-points: 24 is 12 points, and close_run halves it.
  int half_points = 24;
  int colour = 0;  // index into the colour table; 0 is the default colour
  bool operator==(const CharFormat&) const = default;
};

struct GroupState {
  CharFormat chars;
  bool skip = false;       // inside a destination that is not shown
  bool colours = false;    // inside the colour table
  int unicode_skip = 1;    // characters that follow a \u for readers without Unicode
};

// Destinations whose text is not part of the document.
bool hidden_destination(const QByteArray& word) {
  static const QList<QByteArray> kHidden = {
      "fonttbl", "stylesheet", "info",      "pict",     "object",    "header",    "footer",  "headerl",
      "headerr", "footerl",    "footerr",   "footnote", "fldinst",   "listtable", "listoverridetable",
      "rsidtbl", "generator",  "xmlnstbl",  "themedata", "colorschememapping", "latentstyles", "datastore",
      "filetbl", "revtbl",     "pgdsctbl",  "bkmkstart", "bkmkend"};
  return kHidden.contains(word);
}

class Converter {
 public:
  // The base state is pushed here, and '}' never pops it, so state() always has a group to return.
  explicit Converter(const QByteArray& rtf) : in_(rtf) { groups_.append(GroupState{}); }

  QString run() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      switch (c) {
        // The new group copies the current state, so changes inside it end at its '}'.
        case '{': groups_.append(groups_.last()); break;
        case '}':
          // An unbalanced '}' is ignored.
          if (groups_.size() > 1) groups_.removeLast();
          break;
        case '\\': control(); break;
        // Raw line breaks in RTF are not text.
        case '\r':
        case '\n': break;
        default:
          // Inside the colour table only ';' counts: it ends an entry. In
          // "{\colortbl;\red255\green0\blue0;}", entry 0 is all zeros and entry 1 is red.
          if (state().colours) {
            if (c == ';') colour_done();
          } else {
            // Each plain byte is decoded on its own.
            text(text::decode_1252(QByteArray(1, c)));
          }
      }
    }
    // The final paragraph is written only when it has content.
    end_paragraph(false);
    return QStringLiteral("<html><body>") + html_ + QStringLiteral("</body></html>");
  }

 private:
  GroupState& state() { return groups_.last(); }

  void control() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    // A non-letter after the backslash is a control symbol, not a word.
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      symbol(c);
      return;
    }
    qsizetype start = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    const QByteArray word = in_.mid(start, pos_ - start);
    std::optional<int> param;
    start = pos_;
    if (pos_ < in_.size() && in_[pos_] == '-') ++pos_;
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    // A number is kept only when digits were read: "\li-360" gives -360, while in "\fs-" the lone
    // '-' is put back as text.
    if (pos_ > start && !(pos_ == start + 1 && in_[start] == '-')) param = in_.mid(start, pos_ - start).toInt();
    else pos_ = start;
    // One space after the word is its delimiter and is dropped; any other character stays.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    control_word(word, param);
  }

  void symbol(char c) {
    switch (c) {
      case '\'': {
        // Takes up to two characters as hex; bytes that are not hex are dropped, but their
        // characters are still consumed.
        const QByteArray hex = in_.mid(pos_, 2);
        pos_ += hex.size();
        bool ok = false;
        const int byte = hex.toInt(&ok, 16);
        if (ok) text(text::decode_1252(QByteArray(1, static_cast<char>(byte))));
        break;
      }
      // Hides the rest of the current group, since that state ends at its '}'.
      case '*': state().skip = true; break;
      case '~': text(QString(QChar(0x00A0))); break;
      case '_': text(QStringLiteral("-")); break;
      case '-': break;
      case '\r':
      // A backslash before a line break is a paragraph break.
      case '\n': end_paragraph(true); break;
      // Any other symbol, such as \\, \{ or \}, prints the character itself.
      default: text(QString(QLatin1Char(c)));  // \\ \{ \}
    }
  }

  void control_word(const QByteArray& w, std::optional<int> param) {
    GroupState& s = state();
    // A word without a number counts as 1, so "\b" turns bold on and "\b0" turns it off.
    const int p = param.value_or(1);
    // A hidden destination hides the whole group it opens.
    if (hidden_destination(w)) s.skip = true;
    else if (w == "colortbl") s.colours = true;
    else if (s.colours && w == "red") colour_.red = p;
    else if (s.colours && w == "green") colour_.green = p;
    else if (s.colours && w == "blue") colour_.blue = p;
    else if (w == "par") end_paragraph(true);
    else if (w == "pard") { align_ = QStringLiteral("left"); indent_ = 0; }
    else if (w == "ql") align_ = QStringLiteral("left");
    else if (w == "qc") align_ = QStringLiteral("center");
    else if (w == "qr") align_ = QStringLiteral("right");
    else if (w == "qj") align_ = QStringLiteral("justify");
    else if (w == "li") indent_ = p;
    else if (w == "plain") s.chars = CharFormat{};
    else if (w == "b") s.chars.bold = p != 0;
    else if (w == "i") s.chars.italic = p != 0;
    else if (w == "ul") s.chars.underline = p != 0;
    else if (w == "ulnone") s.chars.underline = false;
    else if (w == "fs") s.chars.half_points = p > 0 ? p : 24;
    else if (w == "cf") s.chars.colour = p;
    else if (w == "uc") s.unicode_skip = p;
    else if (w == "u") unicode(param.value_or(0));
    else if (w == "line") raw(QStringLiteral("<br>"));
    else if (w == "tab") raw(QStringLiteral("&emsp;&emsp;"));
    else if (w == "bullet") text(QString(QChar(0x2022)));
    else if (w == "endash") text(QString(QChar(0x2013)));
    else if (w == "emdash") text(QString(QChar(0x2014)));
    else if (w == "lquote") text(QString(QChar(0x2018)));
    else if (w == "rquote") text(QString(QChar(0x2019)));
    else if (w == "ldblquote") text(QString(QChar(0x201C)));
    else if (w == "rdblquote") text(QString(QChar(0x201D)));
  }

  void unicode(int code) {
    text(QString(QChar(static_cast<char16_t>(code < 0 ? code + 65536 : code))));
    // Skip the stand-in characters that follow for readers without Unicode.
    for (int n = state().unicode_skip; n > 0 && pos_ < in_.size(); --n) {
      if (in_[pos_] == '\\' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'') pos_ += 4;
      else if (in_[pos_] == '{' || in_[pos_] == '}' || in_[pos_] == '\\') break;
      else ++pos_;
    }
  }

  // colour_ restarts at zeros, so each entry reads only its own \red, \green and \blue words.
  void colour_done() {
    colours_.append(colour_);
    colour_ = Rgb{};
  }

  void text(const QString& t) {
    // Text in hidden destinations or in the colour table is dropped.
    if (state().skip || state().colours) return;
    const CharFormat& f = state().chars;
    // A change of format closes the current run first, so run_format_ always describes run_.
    if (!run_.isEmpty() && !(f == run_format_)) close_run();
    run_format_ = f;
    run_ += t;
  }

  void raw(const QString& html) {
    if (state().skip) return;
    // The open run is closed first, so the HTML lands after the text that came before it.
    close_run();
    paragraph_ += html;
  }

  void close_run() {
    if (run_.isEmpty()) return;
    // Half-points 24 give "12pt" and 21 give "10.5pt".
    QString style = QStringLiteral("font-size:%1pt;").arg(run_format_.half_points / 2.0);
    if (run_format_.bold) style += QStringLiteral("font-weight:bold;");
    if (run_format_.italic) style += QStringLiteral("font-style:italic;");
    if (run_format_.underline) style += QStringLiteral("text-decoration:underline;");
    // Entry 0 of the table is the default colour; so is every colour past its end.
    if (run_format_.colour > 0 && run_format_.colour < colours_.size())
      style += QStringLiteral("color:%1;").arg(colours_[run_format_.colour].name());
    // Only the text is escaped; the style is built from fixed pieces and numbers.
    paragraph_ += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, run_.toHtmlEscaped());
    run_.clear();
  }

  void end_paragraph(bool always) {
    // A \par inside a hidden destination does nothing; the final call from run() goes on even when
    // skip is set.
    if (state().skip && always) return;
    close_run();
    // An explicit \par of an empty paragraph still writes one holding a non-breaking space, so
    // blank lines keep their height.
    if (paragraph_.isEmpty() && !always) return;
    html_ += QStringLiteral("<p style=\"margin:0; text-align:%1; margin-left:%2px;\">%3</p>")
                 .arg(align_)
                 .arg(px(indent_))
                 .arg(paragraph_.isEmpty() ? QStringLiteral("&nbsp;") : paragraph_);
    paragraph_.clear();
  }

  // A reference: the converter must not outlive the bytes it reads, which rtf_to_html keeps within
  // one call.
  const QByteArray& in_;
  qsizetype pos_ = 0;
  QList<GroupState> groups_;
  QList<Rgb> colours_;
  Rgb colour_;
  QString html_, paragraph_, run_;
  CharFormat run_format_;
  QString align_ = QStringLiteral("left");
  // Alignment and indent are not part of the group state: they carry across braces until \pard or
  // another word resets them; the indent goes to px for the margin.
  int indent_ = 0;  // twips
};

}  // namespace

// Each call uses a fresh Converter, so no state is carried between documents.
QString rtf_to_html(const QByteArray& rtf) { return Converter(rtf).run(); }

}  // namespace sv
