"""Hypothesis searches fresh random input on every run by default; with
ZELVO_HYPOTHESIS=ci (set by the CI script) it replays a fixed sequence, so a
merge is judged on the same input every time while local runs keep
exploring."""

import os

from hypothesis import settings

settings.register_profile("ci", derandomize=True)
settings.load_profile(os.environ.get("ZELVO_HYPOTHESIS", "default"))
