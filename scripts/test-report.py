#!/usr/bin/env python3
"""What a CTest run's JUnit file holds, for test.sh.

  test-report.py counts FILE    prints "PASSED FAILED SKIPPED"
  test-report.py failures FILE  prints each failing test's name and its whole output

A test CTest skips (SKIP_RETURN_CODE, SKIP_REGULAR_EXPRESSION) or that is disabled counts
as skipped; one it could not run (its program missing, a fixture failed) as failed, as
CTest itself counts them.
"""
import sys
import xml.etree.ElementTree as ElementTree


def outcome(case):
    status = case.get("status")
    if status == "run":
        return "passed"
    if status == "disabled":
        return "skipped"
    skipped = case.find("skipped")
    if status == "notrun" and skipped is not None and \
            skipped.get("message", "").startswith("SKIP_"):
        return "skipped"
    return "failed"


def print_counts(cases):
    outcomes = [outcome(case) for case in cases]
    print(outcomes.count("passed"), outcomes.count("failed"), outcomes.count("skipped"))


def print_failures(cases):
    for case in cases:
        if outcome(case) != "failed":
            continue
        output = case.findtext("system-out") or ""
        print(f"--- FAILED: {case.get('name')}")
        sys.stdout.write(output if output.endswith("\n") or not output else output + "\n")
        print(f"--- end of {case.get('name')}")


def main(arguments):
    if len(arguments) != 2 or arguments[0] not in ("counts", "failures"):
        sys.exit("usage: test-report.py counts|failures FILE")
    try:
        cases = ElementTree.parse(arguments[1]).getroot().iter("testcase")
    except (OSError, ElementTree.ParseError) as error:
        sys.exit(f"test-report.py: cannot read {arguments[1]}: {error}")
    (print_counts if arguments[0] == "counts" else print_failures)(list(cases))


if __name__ == "__main__":
    main(sys.argv[1:])
