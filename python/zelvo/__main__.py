"""python -m zelvo VERB [-l LANG] [--json]: see zelvo._cli."""

import sys

from zelvo._cli import main

sys.exit(main())
