#!/usr/bin/env bash
# package-lint.sh DEB: the package's static checks. lintian must find no
# error, warning or pedantic tag (the ones that do not apply are overridden
# in the package, each with its reason; info tags are printed); the menu entry
# and the AppStream data inside the package must validate without a warning,
# pedantic hints included.
set -euo pipefail
DEB=${1:?usage: package-lint.sh DEB}
[[ -f $DEB ]] || { echo "package-lint.sh: no package $DEB" >&2; exit 1; }

echo "== lintian $(basename "$DEB")"
# Exit status 2 on such a tag; every tag is shown, with its explanation.
lintian --info --display-info --pedantic --fail-on error,warning,pedantic "$DEB"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$DEB" "$tree"

echo "== desktop-file-validate"
for f in "$tree"/usr/share/applications/*.desktop; do
    out=$(desktop-file-validate "$f" 2>&1) || true
    [[ -z $out ]] || { echo "$out"; exit 1; }
    echo "$(basename "$f"): clean"
done

echo "== appstreamcli validate"
for f in "$tree"/usr/share/metainfo/*.metainfo.xml; do
    # Any address in it is fetched, so one that cannot load fails here.
    out=$(appstreamcli validate --pedantic --explain "$f" 2>&1) || { echo "$out"; exit 1; }
    echo "$out"
    # Pedantic hints alone leave the status at 0.
    if grep -q "^P: " <<<"$out"; then
        echo "$(basename "$f"): pedantic hints"
        exit 1
    fi
done
