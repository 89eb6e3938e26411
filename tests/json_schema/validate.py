#!/usr/bin/env python3
"""Validates JSON documents against a JSON Schema (draft 2020-12) with python3-jsonschema.

Usage: validate.py SCHEMA DOCUMENT...
Prints one line per document that breaks the schema (file, place, reason) and a summary;
exit code 0 when every document is valid, 1 when one is not, 2 when the validator is missing.
"""
import json
import sys

try:
    import jsonschema
except ImportError:
    print("python3-jsonschema is not installed (see .ci/packages.sh)", file=sys.stderr)
    sys.exit(2)


def main(schema_path, documents):
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    broken = 0
    for path in documents:
        with open(path, encoding="utf-8") as f:
            errors = sorted(validator.iter_errors(json.load(f)), key=lambda e: list(e.path))
        if errors:
            broken += 1
            first = errors[0]
            place = "/".join(str(p) for p in first.path) or "(document)"
            print(f"{path}: {place}: {first.message}")
    print(f"{len(documents) - broken} of {len(documents)} documents valid")
    return 1 if broken else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
