#!/usr/bin/env bash
# apt-source.sh DEST PACKAGE[=VERSION]...: Debian source packages unpacked
# into DEST, fetched from the mirrors of this machine's apt sources. The
# deb-src list, the package lists and apt's caches are kept in a temporary
# folder, so the system's apt configuration and state stay as they are.
set -euo pipefail
dest=$1
shift
mkdir -p "$dest"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/parts" "$tmp/lists/partial" "$tmp/cache/archives/partial"

# The system's enabled sources, each turned into its deb-src twin.
: >"$tmp/sources.list"
shopt -s nullglob
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$tmp/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$tmp/parts/$(basename "$f")"
done

apt_opts=(-o Dir::Etc::SourceList="$tmp/sources.list" -o Dir::Etc::SourceParts="$tmp/parts"
    -o Dir::State::Lists="$tmp/lists" -o Dir::Cache="$tmp/cache"
    -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache="")
apt-get "${apt_opts[@]}" -qq update
cd "$dest"
apt-get "${apt_opts[@]}" -q source "$@"
