/*
 * Compiles a wildcard pattern once into tokens (star, any character, digit, character set,
 * literal) that compare case-folded, then tests names against them. A pattern "*text*" with only
 * literals inside, or a lone "*", skips the token walk and uses a case-insensitive contains.
 * like_prefilter gives a LIKE text that keeps ASCII literals and puts "%" for every other token.
 */
#include "planning/name_pattern.h"

namespace sv {

namespace {
QChar fold(QChar c) { return c.toCaseFolded(); }
}  // namespace

NamePattern::NamePattern(const QString& pattern) {
  const qsizetype n = pattern.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = pattern[i];
    if (c == u'*') {
      // A run of stars collapses to one star, which matches the same names.
      if (tokens_.empty() || tokens_.back().kind != Token::Star) tokens_.push_back({Token::Star, {}, false, {}});
    } else if (c == u'?') {
      tokens_.push_back({Token::Any, {}, false, {}});
    } else if (c == u'#') {
      tokens_.push_back({Token::Digit, {}, false, {}});
    } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i) {
      const qsizetype close = pattern.indexOf(u']', i + 1);
      QString body = pattern.mid(i + 1, close - i - 1);
      i = close;
      if (body.isEmpty()) continue;  // "[]" stands for nothing
      Token t{Token::Set, {}, false, {}};
      // A lone "!" stays a member, so "[!]" matches only "!".
      if (body.startsWith(u'!') && body.size() > 1) {
        t.negated = true;
        body.remove(0, 1);
      }
      for (qsizetype k = 0; k < body.size(); ++k) {
        const QChar from = fold(body[k]);
        // A dash makes a range only when a character follows it: "[a-c]" is a to c, but in "[a-]"
        // the dash is a member.
        if (k + 2 < body.size() && body[k + 1] == u'-') {
          t.ranges.emplace_back(from, fold(body[k + 2]));
          k += 2;
        } else {
          t.ranges.emplace_back(from, from);
        }
      }
      tokens_.push_back(std::move(t));
    } else {
      // An unclosed "[" is taken as itself.
      tokens_.push_back({Token::Char, fold(c), false, {}});
    }
  }
  // The usual search pattern "*text*" with plain characters inside.
  if (tokens_.size() >= 2 && tokens_.front().kind == Token::Star && tokens_.back().kind == Token::Star) {
    plain_ = true;
    // Any non-literal between the stars turns the shortcut off; contained_ may be left partly
    // filled, but matches ignores it then.
    for (size_t k = 1; k + 1 < tokens_.size(); ++k) {
      if (tokens_[k].kind != Token::Char) {
        plain_ = false;
        break;
      }
      contained_.append(tokens_[k].ch);
    }
  } else if (tokens_.size() == 1 && tokens_.front().kind == Token::Star) {
    // A lone star matches any text: contained_ is empty, and every text contains it.
    plain_ = true;
  }
}

// Literals are folded, so "*AB?c" gives "%ab%c"; a literal "%", "_" or backslash is escaped with a
// backslash.
QString NamePattern::like_prefilter() const {
  QString like;
  for (const Token& t : tokens_) {
    if (t.kind == Token::Char && t.ch.unicode() < 128) {
      if (t.ch == u'%' || t.ch == u'_' || t.ch == u'\\') like.append(u'\\');
      like.append(t.ch);
    } else if (!like.endsWith(u'%') || like.endsWith(QLatin1String("\\%"))) {
      like.append(u'%');
    }
  }
  return like;
}

bool NamePattern::token_matches(const Token& t, QChar c) const {
  switch (t.kind) {
    case Token::Any: return true;
    case Token::Digit: return c >= u'0' && c <= u'9';
    case Token::Char: return fold(c) == t.ch;
    case Token::Set: {
      const QChar f = fold(c);
      bool in = false;
      for (const auto& [lo, hi] : t.ranges)
        if (f >= lo && f <= hi) in = true;
      return in != t.negated;
    }
    // A star never matches a character here; matches handles stars before it calls this.
    case Token::Star: break;
  }
  return false;
}

bool NamePattern::matches(const QString& text) const {
  if (plain_) return text.contains(contained_, Qt::CaseInsensitive);
  // Single-character tokens with stars: walk forward, and on a mismatch let the
  // last star take one more character.
  const size_t nt = tokens_.size();
  const qsizetype ns = text.size();
  size_t t = 0;
  qsizetype s = 0;
  size_t star_t = nt;
  qsizetype star_s = 0;
  while (s < ns) {
    if (t < nt && tokens_[t].kind == Token::Star) {
      star_t = t++;
      star_s = s;
    } else if (t < nt && token_matches(tokens_[t], text[s])) {
      ++t;
      ++s;
    } else if (star_t != nt) {
      t = star_t + 1;
      // This backtracks to just past the last star, which now swallows one more character: "*ab"
      // on "aab" fails at the second "a", the star takes "a", then "ab" matches.
      s = ++star_s;
    } else {
      return false;
    }
  }
  while (t < nt && tokens_[t].kind == Token::Star) ++t;
  return t == nt;
}

}  // namespace sv
