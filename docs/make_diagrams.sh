#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the diagrams of docs/ from their Graphviz sources (needs graphviz: apt-get install
# graphviz). The SVGs are committed, so only a change of a source calls for this.
set -eu
cd "$(dirname "$0")"
for source in *.dot; do
    # The licence line goes after the XML declaration, which must come first.
    dot -Tsvg "$source" |
        sed '1a <!-- SPDX-License-Identifier: GPL-3.0-or-later -->' >"${source%.dot}.svg"
done
