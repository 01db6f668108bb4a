#!/usr/bin/env bash
# Usage: check-layers.sh [ROOT]
# Fails when an include points to a higher layer, or when a layer above the engine sees one of the libraries that the
# engine wraps, be it directly or through one of the engine's headers.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}/src"

layers='engine framework events items shell board economy rooms app'
wrapped='^(SDL|GL|EGL/|KHR/|ft2build|freetype|stb|sqlite3|yaml-cpp/|nlohmann/)'

grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*["<]' . | sort -t: -k1,1 -k2,2n |
    awk -F: -v layers="$layers" -v wrapped="$wrapped" '
    function layer_of(path) { return substr(path, 1, index(path, "/") - 1) }
    function fail(i, message) { printf "src/%s:%d: %s\n", file[i], line[i], message; failed = 1 }

    BEGIN { for (i = split(layers, names, " "); i > 0; --i) rank[names[i]] = i }
    {
        file[NR] = substr($1, 3)
        line[NR] = $2
        match($3, /["<][^">]*/)
        quoted[NR] = substr($3, RSTART, 1) == "\""
        header[NR] = substr($3, RSTART + 1, RLENGTH - 1)
        if (header[NR] ~ wrapped) library[header[NR]] = header[NR]
    }
    END {
        do {
            grew = 0
            for (i = 1; i <= NR; ++i) {
                if (header[i] in library && layer_of(file[i]) == "engine" && !(file[i] in library)) {
                    library[file[i]] = library[header[i]]
                    grew = 1
                }
            }
        } while (grew)

        for (i = 1; i <= NR; ++i) {
            from = layer_of(file[i])
            to = layer_of(header[i])
            if (!(from in rank)) fail(i, "the file is in no layer")
            else if (from != "engine" && header[i] in library)
                fail(i, "only the engine may see " library[header[i]] \
                     (header[i] ~ wrapped ? "" : ", which " header[i] " brings in"))
            else if (quoted[i] && (!(to in rank) || header[i] ~ /\.\./))
                fail(i, "the path of " header[i] " must lead straight down from its layer")
            else if (to in rank && rank[to] > rank[from]) fail(i, from " may not include " header[i] " of a higher layer")
        }
        if (!failed) print "The layers are in order."
        exit failed
    }'
