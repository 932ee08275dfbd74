"""The script tests' throw-away folders, named as the test programs name theirs ("oxalde-<pid>-…"):
one left by a test cut short (Ctrl+C, a time limit, a kill) is removed by the next test run."""
import os
import tempfile


def carpeta_temporal():
    return tempfile.TemporaryDirectory(prefix=f"oxalde-{os.getpid()}-")
