#!/usr/bin/env python3
"""Checks the macOS Info.plist and the Linux desktop entry that the build ships."""
import argparse
import configparser
import plistlib
import subprocess
import sys


def check_plist(path, args):
    with open(path, "rb") as f:
        plist = plistlib.load(f)
    problems = []
    expected = {
        "CFBundleIdentifier": args.identifier,
        "CFBundleShortVersionString": args.version,
        "CFBundleVersion": args.build_number,
        "LSMinimumSystemVersion": "12.0",
        "CFBundleExecutable": "Merivane",
        "CFBundlePackageType": "APPL",
    }
    for key, value in expected.items():
        if plist.get(key) != value:
            problems.append(f"Info.plist {key} is {plist.get(key)!r}, expected {value!r}")
    schemes = [s for t in plist.get("CFBundleURLTypes", []) for s in t.get("CFBundleURLSchemes", [])]
    if schemes != [args.scheme]:
        problems.append(f"Info.plist URL schemes are {schemes!r}, expected [{args.scheme!r}]")
    return problems


def check_desktop(path, args):
    problems = []
    result = subprocess.run([args.validate, path], capture_output=True, text=True)
    if result.returncode != 0 or result.stdout.strip():
        problems.append("desktop-file-validate: " + (result.stdout + result.stderr).strip())
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    section = entry["Desktop Entry"]
    if "%u" not in section.get("Exec", "").split():
        problems.append(f"Exec {section.get('Exec')!r} does not take the link (%u)")
    mime = [m for m in section.get("MimeType", "").split(";") if m]
    if f"x-scheme-handler/{args.scheme}" not in mime:
        problems.append(f"MimeType {mime!r} does not hand links of {args.scheme!r} to the program")
    return problems


def main():
    parser = argparse.ArgumentParser()
    for name in ("plist", "desktop", "validate", "version", "build-number", "scheme", "identifier"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()
    problems = check_plist(args.plist, args) + check_desktop(args.desktop, args)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
