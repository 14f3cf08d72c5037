#!/usr/bin/env bash
# The installed weight of what a package pulls in: every package reached from its Depends (as
# Debian's archive has them, recommends and suggests left out), and the sum of their
# Installed-Size. Usage: bench/dependency-closure.sh "libc6 (>= 2.34), libqt6core6 (>= 6.4), ..."
#   or: bench/dependency-closure.sh path/to/package.deb
set -euo pipefail
if [ -f "${1:-}" ]; then
  depends="$(dpkg-deb -f "$1" Depends)"
else
  depends="${1:?a Depends line or a .deb}"
fi
# "a (>= 1) | b, c" -> a c: the first of each choice, no versions.
roots=$(tr ',' '\n' <<<"$depends" | sed 's/|.*//; s/(.*)//; s/ //g' | grep -v '^$')
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances $roots 2>/dev/null | grep -v '^ ' | grep -v '^<' | sort -u)
# One apt-cache call for all of them: the first stanza of each package, its Installed-Size.
read -r count kib < <(apt-cache show --no-all-versions $closure 2>/dev/null \
  | awk '/^Package: /{p=$2} /^Installed-Size: /{if(!(p in seen)){seen[p]=1; n++; s+=$2}} END{print n+0, s+0}')
echo "packages: $count, installed size: $kib KiB ($((kib / 1024)) MiB)"
if [ -n "${CLOSURE_LIST:-}" ]; then
  for p in $closure; do echo "$p"; done
fi
