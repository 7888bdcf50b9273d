#pragma once
// The database engine's pattern comparison for the name searches: "*" any run
// of characters, "?" any one character, "#" any digit, "[..]" a character set
// ("[a-f]" ranges, "[!..]" negated), letter case ignored. The pattern is our
// own matcher applied to the row's text, so nothing the user types can change
// the query that reads the rows.
#include <QString>
#include <vector>

namespace sv {

class NamePattern {
 public:
  explicit NamePattern(const QString& pattern);
  // True when the whole text matches the pattern.
  bool matches(const QString& text) const;
  // A LIKE pattern (escape character "\\") that every matching text also
  // matches, for the database to pass over most rows before matches() decides:
  // the pattern's plain ASCII characters in order, "%" for everything else.
  QString like_prefilter() const;

 private:
  struct Token {
    enum Kind { Star, Any, Digit, Set, Char } kind;
    QChar ch;                        // Char: folded character
    bool negated = false;            // Set
    std::vector<std::pair<QChar, QChar>> ranges;  // Set: folded, inclusive
  };
  bool token_matches(const Token& t, QChar c) const;

  std::vector<Token> tokens_;
  QString contained_;   // "*text*" with a plain text: a substring test is enough
  bool plain_ = false;
};

}  // namespace sv
