#!/usr/bin/env python3
"""api_manifest.py: what the public headers declare, checked against the library and against docs/api.md.

The compiler reads the headers, not a pattern: clang's AST lists every function and variable they declare (as C,
and the C++ extensions in namespace thinwin), and its preprocessor lists every macro, so a declaration spread over
lines, a new header or a macro that stands for a function is picked up without anyone touching this file.

  check-definitions  every declared function (and each function a macro stands for) is defined in the library
  check-c            every header compiles alone as strict C (C99 and C11, all warnings as errors)
  check-doc FILE     FILE holds exactly the list the headers give
  write-doc FILE     writes that list to FILE
"""

import argparse
import difflib
import json
import os
import re
import subprocess
import sys
import tempfile

REGENERATE = "cmake --build --preset release --target api_doc"

# Words a macro may call or expand to that are the language's own, not a function some header must declare.
C_KEYWORDS = {
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum", "extern",
    "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return", "short", "signed",
    "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void", "volatile", "while", "_Alignas",
    "_Alignof", "_Atomic", "_Bool", "_Complex", "_Generic", "_Imaginary", "_Noreturn", "_Static_assert",
    "_Thread_local", "_Pragma", "__attribute__", "__extension__", "__inline", "__inline__", "__restrict",
    "__restrict__", "__typeof__", "__typeof", "typeof", "__alignof__", "__asm__", "asm", "__volatile__", "defined",
    "__has_attribute", "__has_builtin", "__has_include", "__has_feature",
}


# The entry points a program defines and the start-up calls: declared by the headers, defined by the program.
PROGRAM_ENTRIES = {"main", "wmain", "WinMain", "wWinMain"}


C_LIBRARY_HEADERS = ("ctype.h", "math.h", "stdarg.h", "stdio.h", "stdlib.h", "string.h", "time.h", "wchar.h",
                     "wctype.h")


class Api:
    """What the headers under one include folder declare: functions, variables and function macros, per header."""

    def __init__(self, clang, include_dir):
        self.clang = clang
        self.include_dir = os.path.realpath(include_dir)
        self.headers = self._find_headers()
        self.functions = []  # dicts: header, name, symbol, declaration, inline
        self.variables = []  # dicts: header, name, symbol, declaration
        self.macros = []  # dicts: header, name, target (the function it reaches)
        self.problems = []
        self._known = set()
        self._macro_defs = {}
        self._read_c()
        self._read_cxx()
        self._read_macros()

    def _find_headers(self):
        found = []
        for folder, _, files in os.walk(self.include_dir):
            for name in files:
                if name.endswith(".h"):
                    found.append(os.path.relpath(os.path.join(folder, name), self.include_dir))
        # The platform's own headers first, then the extensions, each group by name.
        return sorted(found, key=lambda h: (os.sep in h, h.lower(), h))

    def header_of(self, path):
        if not path:
            return None
        path = os.path.realpath(path)
        if os.path.dirname(path) == self.include_dir or path.startswith(self.include_dir + os.sep):
            return os.path.relpath(path, self.include_dir)
        return None

    def _run(self, args, source, suffix, after=()):
        with tempfile.NamedTemporaryFile("w", suffix=suffix, delete=False) as unit:
            unit.write("".join('#include "%s"\n' % os.path.join(self.include_dir, h) for h in self.headers))
            unit.write("".join("#include <%s>\n" % h for h in after))
            name = unit.name
        try:
            done = subprocess.run([self.clang] + args + ["-I", self.include_dir, name], capture_output=True, text=True)
        finally:
            os.unlink(name)
        if done.returncode != 0:
            sys.stderr.write(done.stderr)
            raise SystemExit("api_manifest: the headers do not compile as %s" % source)
        return done.stdout

    def _read_c(self):
        # The C library's headers come after ours, so that a macro may stand for one of its functions (a program
        # includes that header itself, as on the platform) while our headers still compile before them.
        out = self._run(["-x", "c", "-std=c11", "-fsyntax-only", "-Xclang", "-ast-dump=json"], "C", ".c",
                        after=C_LIBRARY_HEADERS)
        self._read_decls(json.loads(out)["inner"], cxx=False)

    def _read_cxx(self):
        # Only the declarations inside namespace thinwin: the C ones were read as C, and the standard library's
        # would make the dump enormous.
        out = self._run(["-x", "c++", "-std=c++20", "-fsyntax-only", "-Xclang", "-ast-dump=json", "-Xclang",
                         "-ast-dump-filter=thinwin::"], "C++", ".cpp")
        decoder = json.JSONDecoder()
        decls = []
        at = 0
        while True:
            while at < len(out) and out[at].isspace():
                at += 1
            if at >= len(out):
                break
            decl, at = decoder.raw_decode(out, at)
            decls.append(decl)
        self._read_decls(decls, cxx=True)

    def _read_decls(self, decls, cxx):
        # The dump names a location's file only when it differs from the location printed before it, so the file
        # in effect is followed through every location in print order.
        current = [None]

        def follow(node, key=None):
            if isinstance(node, dict):
                if "file" in node and key != "includedFrom":
                    current[0] = node["file"]
                if node.get("kind") == "EnumConstantDecl":
                    self._known.add(node.get("name"))
                for k, v in node.items():
                    follow(v, k)
            elif isinstance(node, list):
                for v in node:
                    follow(v)

        for decl in decls:
            follow(decl.get("loc"))
            header = self.header_of(current[0])
            follow({k: v for k, v in decl.items() if k != "loc"})
            kind = decl.get("kind")
            name = decl.get("name")
            if name:
                self._known.add(name)
            if header is None or decl.get("isImplicit") or not name:
                continue
            prefix = "thinwin::" if cxx else ""
            if kind == "FunctionDecl":
                inline = decl.get("storageClass") == "static" or any(
                    c.get("kind") == "CompoundStmt" for c in decl.get("inner", []))
                self.functions.append({"header": header, "name": prefix + name, "plain": name,
                                       "symbol": decl.get("mangledName", name), "inline": inline,
                                       "declaration": self._declaration(decl, prefix + name)})
            elif kind == "VarDecl" and decl.get("storageClass") == "extern":
                self.variables.append({"header": header, "name": prefix + name,
                                       "symbol": decl.get("mangledName", name),
                                       "declaration": "%s %s" % (decl["type"]["qualType"], prefix + name)})

    @staticmethod
    def _declaration(decl, name):
        qual = decl["type"]["qualType"]
        result = qual[:qual.index("(")].rstrip() if "(" in qual else qual
        params = []
        for parm in decl.get("inner", []):
            if parm.get("kind") != "ParmVarDecl":
                continue
            ptype = parm["type"]["qualType"]
            pname = parm.get("name")
            if pname and "(*)" in ptype:
                params.append(ptype.replace("(*)", "(*%s)" % pname, 1))
            elif pname:
                params.append(Api._joined(ptype, pname))
            else:
                params.append(ptype)
        if decl.get("variadic"):
            params.append("...")
        if not params and "(void)" in qual:
            params = ["void"]
        return "%s(%s)" % (Api._joined(result, name), ", ".join(params))

    @staticmethod
    def _joined(type_text, name):
        return type_text + ("" if type_text.endswith("*") else " ") + name

    def _read_macros(self):
        out = self._run(["-x", "c", "-std=c11", "-E", "-dD"], "C", ".c")
        current = None
        ours = []
        for line in out.splitlines():
            marker = re.match(r'#\s*\d+\s+"([^"]*)"', line)
            if marker:
                current = marker.group(1)
                continue
            define = re.match(r"#define\s+([A-Za-z_]\w*)(\(([^)]*)\))?\s*(.*)$", line)
            if not define:
                continue
            name, params, body = define.group(1), define.group(3), define.group(4)
            params = None if define.group(2) is None else [p.strip() for p in params.split(",") if p.strip()]
            self._macro_defs[name] = (params, body)
            header = self.header_of(current)
            if header is not None:
                ours.append((header, name))
        declared = {f["plain"] for f in self.functions if not f["name"].startswith("thinwin::")}
        for header, name in ours:
            target = self._macro_target(name, declared, header, set())
            if target:
                self.macros.append({"header": header, "name": name, "target": target})

    @staticmethod
    def _tokens(body):
        body = re.sub(r'"(\\.|[^"\\])*"' + r"|'(\\.|[^'\\])*'", " 0 ", body)
        return re.findall(r"\.?\d[\w.]*|[A-Za-z_]\w*|##|\S", body)

    def _macro_target(self, name, declared, header, seen):
        """The function a macro stands for, following other macros; a name nothing declares is a problem."""
        if name in seen:
            return None
        seen.add(name)
        params, body = self._macro_defs[name]
        tokens = self._tokens(body)
        identifier = re.compile(r"[A-Za-z_]\w*$")
        if params is None and len(tokens) == 1 and identifier.match(tokens[0]):
            word = tokens[0]
            if word in declared:
                return word
            if word in self._macro_defs:
                return self._macro_target(word, declared, header, seen)
            if word not in self._known and word not in C_KEYWORDS and word not in PROGRAM_ENTRIES:
                self.problems.append("%s: the macro %s stands for %s, which no header declares" % (header, name, word))
            return None
        targets = []
        for i, word in enumerate(tokens[:-1]):
            if tokens[i + 1] != "(" or not identifier.match(word) or (i > 0 and tokens[i - 1] in ("##", "#")):
                continue
            if params and word in params or word in C_KEYWORDS or word.startswith("__builtin_"):
                continue
            if word in declared:
                targets.append(word)
            elif word in self._macro_defs:
                reached = self._macro_target(word, declared, header, set(seen))
                if reached:
                    targets.append(reached)
            elif word not in self._known:
                self.problems.append("%s: the macro %s calls %s, which no header declares" % (header, name, word))
        return targets[0] if len(targets) == 1 else None

    def markdown(self):
        lines = [
            "# What the stand-in provides",
            "",
            "Every function the public headers declare, header by header in the order they declare them, and the",
            "macros that stand for one of them. The library defines each function (a test checks that, and that this",
            "file matches the headers). This file is generated from the headers; after changing them, run",
            "`%s`." % REGENERATE,
            "",
            "How to build a program against these headers: [programming.md](programming.md).",
        ]
        total = 0
        for header in self.headers:
            functions = [f for f in self.functions if f["header"] == header]
            variables = [v for v in self.variables if v["header"] == header]
            macros = [m for m in self.macros if m["header"] == header]
            if not functions and not variables and not macros:
                continue
            total += len(functions)
            lines += ["", "## `<%s>`" % header.replace(os.sep, "/"), ""]
            for language, group in (("c", [f for f in functions if not f["name"].startswith("thinwin::")]),
                                    ("cpp", [f for f in functions if f["name"].startswith("thinwin::")])):
                if not group:
                    continue
                if lines[-1] == "```":
                    lines.append("")
                lines.append("```" + language)
                for f in group:
                    lines.append(f["declaration"] + ";" + ("  // inline" if f["inline"] else ""))
                lines.append("```")
            for v in variables:
                lines += ["", "- variable `%s`" % v["declaration"]]
            if macros:
                if functions:
                    lines.append("")
                lines.append("Macros that stand for a function:")
                lines.append("")
                for m in macros:
                    lines.append("- `%s`: `%s`" % (m["name"], m["target"]))
        lines += ["", "%d functions in all." % total, ""]
        return "\n".join(lines)


def defined_symbols(nm, library):
    done = subprocess.run([nm, "-g", "--defined-only", "-P", library], capture_output=True, text=True)
    if done.returncode != 0:
        sys.stderr.write(done.stderr)
        raise SystemExit("api_manifest: %s could not list %s" % (nm, library))
    symbols = set()
    for line in done.stdout.splitlines():
        fields = line.split()
        if len(fields) >= 2 and not line.endswith(":") and fields[1] not in ("U", "w", "v"):
            symbols.add(fields[0])
    return symbols


def check_definitions(api, nm, library):
    if not api.functions:
        print("api_manifest: the headers under %s declare no function: the reading has gone wrong" % api.include_dir)
        return 1
    defined = defined_symbols(nm, library)
    missing = ["%s: %s has no definition in the library (symbol %s)" % (f["header"], f["declaration"], f["symbol"])
               for f in api.functions
               if not f["inline"] and f["symbol"] not in defined and f["name"] not in PROGRAM_ENTRIES]
    missing += ["%s: the variable %s has no definition in the library" % (v["header"], v["name"])
                for v in api.variables if v["symbol"] not in defined]
    problems = missing + api.problems
    for problem in problems:
        print(problem)
    if problems:
        print("api_manifest: %d name(s) a program could compile against and then fail to link" % len(problems))
        return 1
    print("api_manifest: the library defines all %d declared functions" % len(api.functions))
    return 0


def check_c(api, compiler):
    failures = 0
    for std in ("c99", "c11"):
        for header in api.headers:
            with tempfile.NamedTemporaryFile("w", suffix=".c", delete=False) as unit:
                # A header of macros alone leaves nothing to compile, which strict C forbids.
                unit.write('#include <%s>\ntypedef int thinwin_unit_not_empty;\n' % header.replace(os.sep, "/"))
                name = unit.name
            try:
                done = subprocess.run([compiler, "-std=" + std, "-fsyntax-only", "-Wall", "-Wextra", "-Wpedantic",
                                       "-Werror", "-I", api.include_dir, name], capture_output=True, text=True)
            finally:
                os.unlink(name)
            if done.returncode != 0:
                failures += 1
                print("%s does not compile alone as %s:" % (header, std))
                print(done.stderr)
    if failures:
        return 1
    print("api_manifest: all %d headers compile alone as C99 and C11" % len(api.headers))
    return 0


def check_doc(api, path):
    wanted = api.markdown()
    try:
        with open(path, encoding="utf-8") as f:
            have = f.read()
    except OSError:
        have = ""
    if have == wanted:
        print("api_manifest: %s matches the headers" % path)
        return 0
    sys.stdout.writelines(difflib.unified_diff(have.splitlines(True), wanted.splitlines(True), path, "the headers"))
    print("\napi_manifest: %s differs from the headers; regenerate it with:\n  %s" % (path, REGENERATE))
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--clang", required=True, help="clang, which reads the headers")
    parser.add_argument("--include", required=True, help="the folder of the public headers")
    parser.add_argument("--nm", default="nm")
    parser.add_argument("--library", help="the library for check-definitions")
    parser.add_argument("--c-compiler", default="cc", help="the C compiler for check-c")
    parser.add_argument("command", choices=["check-definitions", "check-c", "check-doc", "write-doc"])
    parser.add_argument("file", nargs="?", help="the list for check-doc and write-doc")
    args = parser.parse_args()

    api = Api(args.clang, args.include)
    if args.command == "check-definitions":
        if not args.library:
            parser.error("check-definitions needs --library")
        return check_definitions(api, args.nm, args.library)
    if args.command == "check-c":
        return check_c(api, args.c_compiler)
    if not args.file:
        parser.error("%s needs the file" % args.command)
    if args.command == "check-doc":
        return check_doc(api, args.file)
    with open(args.file, "w", encoding="utf-8") as f:
        f.write(api.markdown())
    print("api_manifest: wrote %s" % args.file)
    return 0


if __name__ == "__main__":
    sys.exit(main())
