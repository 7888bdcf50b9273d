#!/usr/bin/env python3
"""Finds the names two sources of one target each keep to themselves.

Usage: local_names.py TARGET_SOURCES
       local_names.py --sources FILE...

TARGET_SOURCES is the list the build writes (target_sources.txt in the build
folder): a line "[target]" and then the target's C++ sources, one path a line.
With --sources the files are taken as the sources of one target.

A target's sources are compiled a batch at a time, each batch as one file, so
what a source declares for itself is seen by the sources after it in its
batch. Two sources that declare such a name in one namespace fail to compile
together, or their functions become overloads of each other; a source's own
name that a header of another source declares in that namespace hides the
header's from the sources after it; and a `using namespace` outside a
function reaches them all. The names a source declares for itself are those
of its anonymous namespaces, its static functions and variables, its const
and constexpr variables, and the types, enumerators and aliases it defines
(an alias may be repeated as it is).

Members, operators, what a source defines for a header it includes, and names
of different namespaces are not compared. Prints each clash and exits 1 when
there is any.
"""
import collections
import os
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
INCLUDE_ROOTS = [ROOT / "src"]

# Blanks are taken with the token after them; a directive is a line of its own.
TOKEN = re.compile(r"""
    (?P<directive>(?<![^\n])[ \t]*\#(?:[^\n\\]|\\.)*)
  | [ \t\r\f\v]*
    (?: (?P<newline>\n)
      | (?P<comment>//[^\n]*|/\*.*?\*/)
      | (?P<literal>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)"
                  | (?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"
                  | (?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
      | (?P<number>\.?\d(?:[eEpP][+-]|[\w.'])*)
      | (?P<ident>[A-Za-z_]\w*)
      | (?P<punct>::|->|\.\.\.|<=>|[=!<>+\-*/%&|^]=|&&|\|\||\+\+|--|\S)
      | \Z)
""", re.X | re.S)
CONDITIONAL = re.compile(r"#\s*(if|ifdef|ifndef|elif|elifdef|elifndef|else|endif)\b")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)

# Words before a parenthesis in a declaration that do not name what it declares.
NOT_A_NAME = {"decltype", "alignof", "sizeof", "noexcept", "throw", "requires", "typeof", "__typeof__", "explicit"}
ATTRIBUTES = {"alignas", "__attribute__", "__declspec"}
CLASS_KEYS = {"class", "struct", "union", "enum"}
MACRO = re.compile(r"^[A-Z][A-Z0-9_]*$")


class Token:
    __slots__ = ("text", "line", "literal")

    def __init__(self, text, line, literal=False):
        self.text, self.line, self.literal = text, line, literal

    def is_name(self):
        return not self.literal and (self.text[0].isalpha() or self.text[0] == "_")


def tokens(text):
    """The source's tokens without comments and preprocessor lines, and of each #if only its first
    branch (so its braces pair as written); a literal is one token."""
    out, line = [], 1
    skipping = []  # per open #if: whether its branch now is left out
    for m in TOKEN.finditer(text):
        kind, value = m.lastgroup, m.group(m.lastgroup or 0)
        if kind == "directive":
            word = CONDITIONAL.match(value.lstrip())
            if word and word.group(1).startswith("if"):
                skipping.append(False)
            elif word and word.group(1) == "endif":
                skipping = skipping[:-1]
            elif word and skipping:
                skipping[-1] = True
        elif kind not in ("newline", "comment", None) and not any(skipping):
            out.append(Token(value, line, kind == "literal"))
        line += value.count("\n")
    return out


class Declared(collections.namedtuple("Declared", "scope name kind detail line")):
    """A name declared at namespace scope: `scope` its named namespaces, `detail` what an alias stands for."""


class Source:
    """The names a file declares at namespace scope, and where it puts a `using namespace` outside a
    function. A source's are those it keeps to itself; a header's (`header`) are all it declares."""

    def __init__(self, text, header=False):
        self.header = header
        self.toks = tokens(text)
        self.declared = []
        self.using_namespace = []  # (line, text)
        end = len(self.toks)
        self.toks.append(Token("}", 0))  # ends the file's scope
        i = 0
        while i < end:  # a stray closing brace does not end the file
            i = self.scope_body(i, (), False)

    def text(self, i):
        return self.toks[i].text if i < len(self.toks) else "}"

    def matching(self, i):
        """The index after the bracket that closes the one at i."""
        opening = self.text(i)
        closing = {"(": ")", "[": "]", "{": "}", "<": ">"}[opening]
        depth = 0
        while i < len(self.toks):
            t = self.text(i)
            if t == opening:
                depth += 1
            elif t == closing:
                depth -= 1
                if depth == 0:
                    return i + 1
            i += 1
        return i

    def to_semicolon(self, i):
        """The index after the `;` that ends the statement from i (brackets inside skipped)."""
        while i < len(self.toks) and self.text(i) != ";":
            if self.text(i) == "}":
                return i  # the scope ends first
            i = self.matching(i) if self.text(i) in ("(", "[", "{") else i + 1
        return i + 1

    def record(self, scope, name, kind, line, detail=""):
        self.declared.append(Declared(scope, name, kind, detail, line))

    def scope_body(self, i, scope, anonymous):
        """Declarations of a namespace from i to its closing brace; the index after it."""
        while i < len(self.toks):
            t = self.text(i)
            if t == "}":
                return i + 1
            if t == ";":
                i += 1
            elif t == "namespace" or (t == "inline" and self.text(i + 1) == "namespace"):
                i = self.namespace(i + (t == "inline"), scope, anonymous)
            elif t == "extern" and self.toks[i + 1].literal:
                if self.text(i + 2) == "{":
                    i = self.scope_body(i + 3, scope, anonymous)
                else:
                    i = self.declaration(i + 2, scope, anonymous)
            elif t == "using":
                i = self.using(i, scope)
            elif t in ("static_assert", "typedef") or (t == "template" and self.text(i + 1) != "<"):
                i = self.to_semicolon(i)  # an explicit instantiation declares nothing new
            elif t == "template":
                after = self.matching(i + 1)
                i = self.declaration(after, scope, anonymous, specialised=after == i + 3)
            elif MACRO.match(t) and self.text(i + 1) == "(":
                i = self.macro(i)
            else:
                i = self.declaration(i, scope, anonymous)
        return i

    def namespace(self, i, scope, anonymous):
        j, names = i + 1, []
        while self.text(j) not in ("{", "=", ";", "}"):
            if self.toks[j].is_name() and self.text(j) != "inline":
                names.append(self.text(j))
            j += 1
        if self.text(j) == "=":  # an alias
            end = self.to_semicolon(j)
            detail = " ".join(self.text(k) for k in range(j + 1, end - 1))
            self.record(scope, names[0], "namespace alias", self.toks[i].line, detail)
            return end
        if self.text(j) != "{":
            return j + 1
        if names:  # a namespace inside an anonymous one is the file's too
            return self.scope_body(j + 1, scope + tuple(names), anonymous)
        return self.scope_body(j + 1, scope, True)

    def using(self, i, scope):
        end = self.to_semicolon(i)
        words = [self.text(k) for k in range(i, end - 1)]
        if self.text(i + 1) == "namespace":
            self.using_namespace.append((self.toks[i].line, " ".join(words).replace(" :: ", "::")))
        elif len(words) > 2 and self.toks[i + 1].is_name() and words[2] == "=":
            self.record(scope, words[1], "alias", self.toks[i].line, " ".join(words[3:]))
        return end  # a using-declaration may be repeated

    def macro(self, i):
        """A macro used as a statement, with or without its `;` (Q_DECLARE_METATYPE, BENCHMARK(...)->...)."""
        j = self.matching(i + 1)
        if self.text(j) in (";", "->", "."):
            return self.to_semicolon(j)
        return j

    def head(self, i):
        """A declaration's head from i: the indices of its tokens outside angle brackets, each bracket
        group by its opening alone and attributes left out; and the index of the `;`, `{`, `=` or `}`
        that ends it outside brackets."""
        top, angle = [], 0
        while i < len(self.toks):
            t = self.text(i)
            if angle == 0 and t in (";", "{", "=", "}"):
                break
            if (t == "[" and self.text(i + 1) == "[") or (t in ATTRIBUTES and self.text(i + 1) == "("):
                i = self.matching(i if t == "[" else i + 1)  # names nothing
                continue
            if angle == 0:
                top.append(i)
            if t == "operator":  # its symbol ends nothing
                i += 3 if self.text(i + 1) == "(" else 1
                while i < len(self.toks) and self.text(i) != "(":
                    i += 1
                continue
            if t in ("(", "["):
                i = self.matching(i)
                continue
            if t == "<" and i > 0 and self.toks[i - 1].is_name():
                angle += 1
            elif t == ">" and angle:
                angle -= 1
            i += 1
        return top, i

    def declaration(self, i, scope, anonymous, specialised=False):
        """One declaration at namespace scope; the index after it."""
        top, end = self.head(i)
        stop = self.text(end)
        words = [self.text(k) for k in top]
        key = next((w for w in words if w in CLASS_KEYS), None)
        if key and stop == "{" and "(" not in words:
            return self.type_definition(end, top, scope, anonymous, specialised)
        if stop == "{":
            after = self.matching(end)
            if "(" not in words:  # a variable given in braces
                after = self.to_semicolon(after)
        elif stop == "=":
            after = self.to_semicolon(end)
        else:
            after = end + (stop == ";")
        if specialised:
            pass
        elif key and stop == ";" and len(words) == 2 and words[0] == key:
            if self.header:  # a type named here, defined elsewhere
                self.record(scope, words[1], "type", self.toks[top[1]].line)
        else:
            self.declarator(top, scope, anonymous)
        return after

    def declarator(self, top, scope, anonymous):
        """Records the function or variable a declaration's head names, when the file keeps it to itself
        (a header: always)."""
        words = [self.text(k) for k in top]
        if "operator" in words or "friend" in words or not words:
            return  # operators are made to be overloaded
        name_at = None
        for n, k in enumerate(top):
            before = self.text(top[n - 1]) if n > 0 else ""
            if self.text(k) == "(" and n > 0 and self.toks[top[n - 1]].is_name() \
                    and before not in NOT_A_NAME and not MACRO.match(before):
                name_at = n - 1
                break
        if name_at is not None:  # a parenthesis of values makes a variable
            inside = self.toks[top[name_at + 1] + 1]
            function = inside.text in (")", "::") or inside.is_name()
        else:
            names = [n for n, k in enumerate(top) if self.toks[k].is_name()]
            if not names:
                return
            name_at, function = names[-1], False
        if name_at > 0 and self.text(top[name_at - 1]) in ("::", "~"):
            return  # defines what another declaration named
        specifiers = words[:name_at]
        if self.header:
            own = True
        elif "extern" in specifiers or "inline" in specifiers:
            own = False
        elif function:
            own = anonymous or "static" in specifiers
        else:
            own = anonymous or "static" in specifiers or "constexpr" in specifiers or const_object(specifiers)
        if own:
            k = top[name_at]
            self.record(scope, self.text(k), "function" if function else "variable", self.toks[k].line)

    def type_definition(self, end, top, scope, anonymous, specialised):
        """A class, struct, union or enum defined from its head `top` and body at `end`; the index after it."""
        words = [self.text(k) for k in top]
        key_at = next(n for n, w in enumerate(words) if w in CLASS_KEYS)
        rest = top[key_at + 1:]
        if words[key_at] == "enum" and rest and self.text(rest[0]) in ("class", "struct"):
            scoped, rest = True, rest[1:]
        else:
            scoped = words[key_at] != "enum"
        name = rest[0] if rest and self.toks[rest[0]].is_name() else None
        if name is not None and self.text(name + 1) in ("::", "<"):
            name = None  # a nested class or a specialisation defined here
        if name is not None and not specialised:
            self.record(scope, self.text(name), "type", self.toks[name].line)
        after = self.matching(end)
        if not scoped and not specialised:
            self.enumerators(end + 1, after - 1, scope)
        if self.text(after) == ";":
            return after + 1
        # declarators after the body: `struct {...} kTable[] = {...};`
        tail, close = self.head(after)
        if not specialised:
            self.declarator(top[:key_at] + tail, scope, anonymous)
        return self.to_semicolon(close) if self.text(close) != ";" else close + 1

    def enumerators(self, start, stop, scope):
        expect, i = True, start
        while i < stop:
            t = self.text(i)
            if expect and self.toks[i].is_name():
                self.record(scope, t, "enumerator", self.toks[i].line)
                expect = False
            if t in ("(", "[", "{"):
                i = self.matching(i)
                continue
            expect = expect or t == ","
            i += 1


def const_object(specifiers):
    """Whether the words before a variable's name (outside angle brackets) make the variable itself
    const, not only what it points or refers to."""
    pointer = max((n for n, w in enumerate(specifiers) if w in ("*", "&", "&&")), default=-1)
    return "const" in specifiers[pointer + 1:]


def shown(path):
    try:
        return str(pathlib.Path(path).resolve().relative_to(ROOT))
    except ValueError:
        return str(path)


class Files:
    """Each file read and parsed once, and the project headers each includes."""

    def __init__(self):
        self.parsed, self.includes = {}, {}

    def source(self, path, header=False):
        if (path, header) not in self.parsed:
            text = pathlib.Path(path).read_text(encoding="utf-8", errors="replace")
            self.parsed[(path, header)] = Source(text, header)
            folder = pathlib.Path(path).parent
            found = []
            for name in INCLUDE.findall(text):
                for base in [folder] + INCLUDE_ROOTS:
                    candidate = base / name
                    if candidate.is_file():
                        found.append(os.path.normpath(candidate))
                        break
            self.includes[path] = found
        return self.parsed[(path, header)]

    def headers_below(self, path):
        """The project headers a file includes, itself or through others."""
        seen, open_ = set(), [path]
        while open_:
            for header in self.includes_of(open_.pop()):
                if header not in seen:
                    seen.add(header)
                    open_.append(header)
        return seen

    def includes_of(self, path):
        if path not in self.includes:
            self.source(path, header=True)
        return self.includes[path]


def clashes(target, paths, files):
    """Where sources of one target declare one name for themselves, or hide a name a header of
    another declares, and their `using namespace` lines."""
    paths = [os.path.normpath(p) for p in paths if os.path.isfile(p)]  # a made one may wait
    own = collections.defaultdict(dict)  # (scope, name) -> {path: Declared}
    out = []
    for path in paths:
        source = files.source(path)
        for d in source.declared:
            own[(d.scope, d.name)].setdefault(path, d)
        if len(paths) > 1:
            for line, text in source.using_namespace:
                out.append(f"{target}: {shown(path)}:{line}: `{text}` outside a function reaches the sources "
                           "compiled after it in its batch")
    reach = {path: files.headers_below(path) for path in paths}
    in_headers = collections.defaultdict(list)  # (scope, name) -> [(header, Declared)]
    for header in sorted(set().union(*reach.values())):
        for d in files.source(header, header=True).declared:
            in_headers[(d.scope, d.name)].append((header, d))
    for key, where in sorted(own.items()):
        full = "::".join(key[0] + (key[1],))
        places = " and ".join(f"{shown(p)}:{d.line} ({d.kind})" for p, d in where.items())
        # A header the source includes itself declares what the source defines.
        hidden = [(h, d) for h, d in in_headers.get(key, []) if not any(h in reach[p] for p in where)]
        if hidden:
            header, d = hidden[0]
            out.append(f"{target}: {full} is declared by {places} and by {shown(header)}:{d.line}, "
                       "a header another source of the target includes")
        elif len(where) > 1 and not same_alias(where.values()):
            out.append(f"{target}: {full} is declared by {places}")
    return out


def same_alias(declared):
    declared = list(declared)
    return all(d.kind.endswith("alias") for d in declared) and len({d.detail for d in declared}) == 1


def read_targets(listing):
    targets, current = {}, None
    for line in pathlib.Path(listing).read_text().splitlines():
        if line.startswith("[") and line.endswith("]"):
            current = targets.setdefault(line[1:-1], [])
        elif line and current is not None:
            current.append(line)
    return targets


def main(argv):
    if len(argv) >= 3 and argv[1] == "--sources":
        targets = {"sources": argv[2:]}
    elif len(argv) == 2:
        targets = read_targets(argv[1])
    else:
        sys.stderr.write(__doc__)
        return 2
    files = Files()
    problems = [p for target, paths in sorted(targets.items()) for p in clashes(target, paths, files)]
    for p in problems:
        print(p)
    checked = sum(len(p) for p in targets.values())
    print(f"{len(problems)} clash(es) in {len(targets)} target(s) of {checked} source(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
