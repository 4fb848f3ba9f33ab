#!/usr/bin/env python3
"""Reads a CTest JUnit report and prints the failed tests whose only fault was the leak checker's own
crash at exit ("LeakSanitizer has encountered a fatal error"), one name a line.

The checker stops every thread of the process to scan it, and now and then crashes doing so while the
GL driver's threads wind down, after the test itself has passed. Such a test proves nothing either way
and may run again; a leak it found, or any other failure, is a real one. Exits 1 if any failed test
is not such a crash.
"""
import sys
import xml.etree.ElementTree as ElementTree

CRASH = "LeakSanitizer has encountered a fatal error"
FOUND = "ERROR: LeakSanitizer: detected memory leaks"
PASSED = "[  PASSED  ]"  # gtest's summary: every test of the process passed


def main(report):
    real = False
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        if case.get("status") != "fail":
            continue
        output = case.findtext("system-out") or ""
        if CRASH in output and FOUND not in output and PASSED in output:
            print(case.get("name"))
        else:
            real = True
    return 1 if real else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
