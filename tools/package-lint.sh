#!/usr/bin/env bash
# package-lint.sh DEB: the package's static checks. lintian must find no
# error (its warnings are printed); the menu entry and the AppStream data
# inside the package must validate without a warning.
set -euo pipefail
DEB=${1:?usage: package-lint.sh DEB}
[[ -f $DEB ]] || { echo "package-lint.sh: no package $DEB" >&2; exit 1; }

echo "== lintian $(basename "$DEB")"
# Exit status 2 on errors; every tag is shown, with its explanation.
lintian --info --display-info --fail-on error "$DEB"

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
    # --no-net: the screenshot's address is not fetched.
    appstreamcli validate --no-net --explain "$f"
done
