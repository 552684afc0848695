#!/usr/bin/env bash
# fresh-root-test.sh: the README's test command, `./do test`, on what HEAD
# holds, in a fresh Debian 12 minimal root as a normal user with passwordless
# sudo, so a package that `./do` forgets to install fails here.
#
# The base root (debootstrap --variant=minbase bookworm, from the Debian
# mirror that this machine's apt sources name) is kept as a tarball in
# $BT_FRESH_ROOT_CACHE and unpacked anew for every run; the .deb files apt
# downloads are kept there too. The root gets its own mount namespace: /proc,
# /sys, a /dev of its own with a new devpts, /run, and the .deb cache, all
# unmounted before anything is deleted. Needs root (or sudo); the machine's
# own packages are not touched, apart from installing debootstrap.
#
#   BT_SKIP_FRESH_ROOT=1     skip this step (for a local .ci/run)
#   BT_FRESH_ROOT_CACHE      cache folder (default /var/cache/belanor-tuner-eu/fresh-root)
#   BT_FRESH_ROOT_MAX_DAYS   age at which the base root is made again (default 30)
#   BT_FRESH_ROOT_TIMEOUT    limit for ./do test in the root (default 45m)
#   BT_JOBS                  passed on to ./do test
set -euo pipefail

SUITE=bookworm
USER_NAME=tester
REPO_IN_ROOT=/srv/under-test.git

say() { echo "== fresh root: $*"; }
die() {
    echo "fresh-root-test: $*" >&2
    exit 1
}

# ---------------------------------------------------------------------------
# Inside the root's own mount namespace: mount, run, unmount.
# ---------------------------------------------------------------------------
if [[ ${1:-} == --in-namespace ]]; then
    R=$2
    shift 2

    # Mount points under the root, deepest first.
    mounts_under() {
        awk -v r="$R" '$5 == r || index($5, r "/") == 1 { print $5 }' /proc/self/mountinfo |
            awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2-
    }
    unmount_all() {
        local m
        while read -r m; do
            [[ -n $m ]] || continue
            umount "$m" 2>/dev/null || umount -l "$m"
        done < <(mounts_under)
    }
    trap unmount_all EXIT
    trap 'exit 130' INT TERM

    mount -t proc proc "$R/proc"
    # A new sysfs needs the network namespace's owner; in a container, bind.
    mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$R/sys" 2>/dev/null ||
        mount --rbind /sys "$R/sys"
    # A /dev of its own: the few nodes a system needs, bound one by one, and
    # a new devpts whose ptmx is the root's /dev/ptmx.
    mount -t tmpfs -o mode=755,nosuid tmpfs "$R/dev"
    for n in null zero full random urandom tty; do
        touch "$R/dev/$n"
        mount --bind "/dev/$n" "$R/dev/$n"
    done
    mkdir "$R/dev/pts" "$R/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$R/dev/pts"
    ln -s pts/ptmx "$R/dev/ptmx"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$R/dev/shm"
    ln -s /proc/self/fd "$R/dev/fd"
    ln -s /proc/self/fd/0 "$R/dev/stdin"
    ln -s /proc/self/fd/1 "$R/dev/stdout"
    ln -s /proc/self/fd/2 "$R/dev/stderr"
    # /run as a booted system has it: the lock folder, a login's runtime folder.
    mount -t tmpfs -o mode=755,nosuid,nodev tmpfs "$R/run"
    mkdir -m 1777 "$R/run/lock"
    mkdir -p "$R/var/cache/apt/archives" "$DEBS/partial"
    mount --bind "$DEBS" "$R/var/cache/apt/archives"

    in_root() { env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 chroot "$R" "$@" </dev/null; }
    apt_in_root() { in_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y "$@"; }

    say "adding git, ca-certificates and sudo; user $USER_NAME with passwordless sudo"
    t=$SECONDS
    apt_in_root update >/dev/null
    apt_in_root install --no-install-recommends git ca-certificates sudo >"$LOGDIR/base-packages.log" 2>&1 ||
        {
            cat "$LOGDIR/base-packages.log"
            die "the base packages could not be installed"
        }
    in_root useradd --create-home --shell /bin/bash "$USER_NAME"
    echo "$USER_NAME ALL=(ALL) NOPASSWD:ALL" >"$R/etc/sudoers.d/$USER_NAME"
    chmod 0440 "$R/etc/sudoers.d/$USER_NAME"
    uid=$(in_root id -u "$USER_NAME")
    mkdir -p "$R/run/user"
    mkdir -m 700 "$R/run/user/$uid"
    in_root chown -R "$USER_NAME:" "/run/user/$uid" "$REPO_IN_ROOT"
    echo "   $((SECONDS - t)) s"

    say "./do test as $USER_NAME (output below, a summary at the end)"
    t=$SECONDS
    set +e
    # As a login would set it up; CTEST_OUTPUT_ON_FAILURE shows each failed
    # test's output where it fails.
    in_root runuser -u "$USER_NAME" -- env -i HOME="/home/$USER_NAME" USER="$USER_NAME" \
        LOGNAME="$USER_NAME" SHELL=/bin/bash PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        XDG_RUNTIME_DIR="/run/user/$uid" CTEST_OUTPUT_ON_FAILURE=1 ${BT_JOBS:+BT_JOBS=$BT_JOBS} \
        timeout --kill-after=30s "$TIMEOUT" bash -c '
            set -e
            git clone -q '"$REPO_IN_ROOT"' ~/src
            cd ~/src
            git log -1 --format="testing %h %s"
            ./do test' 2>&1 | tee "$LOGDIR/do-test.log"
    rc=${PIPESTATUS[0]}
    set -e
    echo "$rc $((SECONDS - t))" >"$LOGDIR/do-test.status"
    # ctest's record of every test's output, for the failed ones.
    cp "$R/home/$USER_NAME/src/build/debug/Testing/Temporary/LastTest.log" "$LOGDIR/" 2>/dev/null || true
    # Old versions of the cached .debs go.
    apt_in_root autoclean >/dev/null 2>&1 || true
    exit 0
fi

# ---------------------------------------------------------------------------
# On the machine: the base root, a copy of it, the namespace, the summary.
# ---------------------------------------------------------------------------
if [[ -n ${BT_SKIP_FRESH_ROOT:-} && ${BT_SKIP_FRESH_ROOT:-} != 0 ]]; then
    say "skipped (BT_SKIP_FRESH_ROOT=$BT_SKIP_FRESH_ROOT)"
    exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || die "needs root: run it as root, or install sudo"
    exec sudo --preserve-env=BT_FRESH_ROOT_CACHE,BT_FRESH_ROOT_MAX_DAYS,BT_FRESH_ROOT_TIMEOUT,BT_JOBS \
        "$0" "$@"
fi

ROOT=$(cd "$(dirname "$0")/.." && pwd)
SELF=$ROOT/tools/$(basename "$0")
CACHE=${BT_FRESH_ROOT_CACHE:-/var/cache/belanor-tuner-eu/fresh-root}
MAX_DAYS=${BT_FRESH_ROOT_MAX_DAYS:-30}
TIMEOUT=${BT_FRESH_ROOT_TIMEOUT:-45m}
ARCH=$(dpkg --print-architecture)
BASE=$CACHE/$SUITE-minbase-$ARCH.tar.gz
DEBS=$CACHE/debs
LOGDIR=$CACHE/last-run
start=$SECONDS

# The first Debian mirror for $SUITE in the machine's apt sources, in apt's
# own order: sources.list, then sources.list.d/*.list and *.sources.
debian_mirror() {
    local files=() f
    [[ -f /etc/apt/sources.list ]] && files+=(/etc/apt/sources.list)
    for f in /etc/apt/sources.list.d/*; do
        [[ -f $f && ($f == *.list || $f == *.sources) ]] && files+=("$f")
    done
    for f in "${files[@]}"; do
        if [[ $f == *.sources ]]; then
            # deb822 stanzas: Types, URIs, Suites, Enabled; comments skipped.
            awk -v suite="$SUITE" '
                function flush() {
                    if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") &&
                        tolower(enabled) != "no" && uris != "") {
                        split(uris, u, " "); print u[1]; found = 1; exit
                    }
                    types = uris = suites = key = ""; enabled = "yes"
                }
                BEGIN { enabled = "yes" }
                /^#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^[ \t]/ { if (key == "uris") uris = uris " " $0; else if (key == "suites") suites = suites " " $0; next }
                {
                    key = tolower(substr($0, 1, index($0, ":") - 1)); v = substr($0, index($0, ":") + 1)
                    gsub(/^[ \t]+|[ \t]+$/, "", v)
                    if (key == "types") types = v; else if (key == "uris") uris = v
                    else if (key == "suites") suites = v; else if (key == "enabled") enabled = v
                }
                END { if (!found) flush() }' "$f"
        else
            # One-line entries: deb [options] URI SUITE COMPONENTS...
            sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" |
                awk -v suite="$SUITE" '$1 == "deb" && $3 == suite { print $2; exit }'
        fi | grep -m1 . && return 0
    done
    return 1
}

# Keyrings the copied sources name (Signed-By, [signed-by=...]).
source_keyrings() {
    grep -hoiE '(signed-by[:=][[:space:]]*)[^] ,]+' "$@" 2>/dev/null |
        sed -E 's/^signed-by[:=][[:space:]]*//I' | grep '^/' | sort -u
}

WORK="" NSPID=""
# Processes whose root is the copy (a daemon left behind by a test).
kill_root_processes() {
    local p
    [[ -n $WORK ]] || return 0
    for p in /proc/[0-9]*; do
        [[ $(readlink "$p/root" 2>/dev/null) == "$WORK/root"* ]] && kill -9 "${p#/proc/}" 2>/dev/null
    done
    return 0
}
cleanup() {
    local rc=$?
    # The root's processes first: the namespace's script then unmounts and ends.
    kill_root_processes
    [[ -n $NSPID ]] && kill "$NSPID" 2>/dev/null && wait "$NSPID" 2>/dev/null
    kill_root_processes
    if [[ -n $WORK && -d $WORK ]]; then
        # The mounts lived in the namespace that has ended; here there must
        # be none, or nothing is deleted.
        if awk -v w="$WORK" 'index($5, w "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
            echo "fresh-root-test: still mounted under $WORK; left in place:" >&2
            awk -v w="$WORK" 'index($5, w "/") == 1 { print "   " $5 }' /proc/self/mountinfo >&2
        else
            rm -rf --one-file-system "$WORK"
        fi
    fi
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if ! command -v debootstrap >/dev/null; then
    say "installing debootstrap"
    apt-get -q update >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get -q -y install --no-install-recommends debootstrap >/dev/null
fi
MIRROR=$(debian_mirror) || die "no Debian mirror for $SUITE in /etc/apt/sources.list or /etc/apt/sources.list.d/"
mkdir -p "$CACHE" "$DEBS/partial" "$LOGDIR"
rm -f "$LOGDIR"/*

# The base root, made once (one maker at a time) and again when it is old.
t=$SECONDS
exec 9>"$CACHE/lock"
flock 9
if [[ -f $BASE && -n $(find "$BASE" -mtime "+$MAX_DAYS") ]]; then
    say "base root older than $MAX_DAYS days, making it again"
    rm -f "$BASE"
fi
if [[ ! -f $BASE ]]; then
    say "making the base root: debootstrap --variant=minbase $SUITE from $MIRROR"
    WORK=$(mktemp -d "${TMPDIR:-/var/tmp}/bt-fresh-root.XXXXXX")
    mkdir "$WORK/root"
    # In a mount namespace of its own: whatever it mounts ends with it.
    unshare --mount --propagation private -- \
        debootstrap --variant=minbase --arch="$ARCH" "$SUITE" "$WORK/root" "$MIRROR" \
        >"$LOGDIR/debootstrap.log" 2>&1 || {
        tail -n 30 "$LOGDIR/debootstrap.log"
        die "debootstrap failed (log: $LOGDIR/debootstrap.log)"
    }
    tar --numeric-owner --one-file-system -C "$WORK/root" -czf "$BASE.part" .
    mv "$BASE.part" "$BASE"
    rm -rf --one-file-system "$WORK"
    WORK=""
    echo "   made in $((SECONDS - t)) s: $BASE ($(du -h "$BASE" | cut -f1))"
fi
flock -u 9

say "unpacking the base root ($(date -r "$BASE" +%F)); mirror $MIRROR"
t=$SECONDS
WORK=$(mktemp -d "${TMPDIR:-/var/tmp}/bt-fresh-root.XXXXXX")
R=$WORK/root
mkdir "$R"
tar --numeric-owner -C "$R" -xpzf "$BASE"

# The machine's name resolution and apt sources, with the keyrings they name.
rm -f "$R/etc/resolv.conf" "$R/etc/apt/sources.list" "$R"/etc/apt/sources.list.d/*
[[ -e /etc/resolv.conf ]] && cat /etc/resolv.conf >"$R/etc/resolv.conf"
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n' "$(hostname)" >"$R/etc/hosts"
copied=()
[[ -f /etc/apt/sources.list ]] && cp /etc/apt/sources.list "$R/etc/apt/" && copied+=("$R/etc/apt/sources.list")
for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    cp "$f" "$R/etc/apt/sources.list.d/"
    copied+=("$R/etc/apt/sources.list.d/$(basename "$f")")
done
while read -r k; do
    [[ -n $k && -f $k && ! -e $R$k ]] && install -D -m 644 "$k" "$R$k"
done < <(source_keyrings "${copied[@]}")

# What is tested is what is committed: HEAD, pushed into a bare repository
# inside the root, which the user clones. (Run through sudo, root reads a
# checkout that another user owns.)
checkout() { git -c safe.directory='*' -C "$ROOT" "$@"; }
[[ -z $(checkout status --porcelain --untracked-files=no) ]] ||
    say "note: uncommitted changes in $ROOT are not part of this test"
git init -q --bare "$R$REPO_IN_ROOT"
checkout -c core.hooksPath=/dev/null push -q "$R$REPO_IN_ROOT" HEAD:refs/heads/under-test
git -C "$R$REPO_IN_ROOT" symbolic-ref HEAD refs/heads/under-test
echo "   $((SECONDS - t)) s, $(checkout log -1 --format='%h %s')"

export R DEBS LOGDIR TIMEOUT
unshare --mount --propagation private -- "$SELF" --in-namespace "$R" &
NSPID=$!
set +e
wait "$NSPID"
nsrc=$?
set -e
NSPID=""
kill_root_processes

# ---------------------------------------------------------------------------
# Summary: the status, and the tests that failed in the root.
# ---------------------------------------------------------------------------
if [[ ! -f $LOGDIR/do-test.status ]]; then
    die "the root could not be set up (status $nsrc)"
fi
read -r rc secs <"$LOGDIR/do-test.status"
say "summary"
echo "   ./do test as $USER_NAME: status $rc after $secs s; whole step $((SECONDS - start)) s"
log=$LOGDIR/do-test.log
if grep -q "tests passed" "$log"; then
    echo "   $(grep -m1 'tests passed' "$log")"
fi
if grep -q "^The following tests FAILED:" "$log"; then
    echo "   tests that failed in the fresh root:"
    sed -n '/^The following tests FAILED:/,/^[^ \t]/{/^[ \t]/p}' "$log" |
        sed -E 's/^[[:space:]]*/     /'
    echo "   their output: $LOGDIR/LastTest.log (and above)"
elif ((rc == 124 || rc == 137)); then
    echo "   stopped after $TIMEOUT"
elif ((rc != 0)); then
    echo "   ./do test failed before the tests; its last lines:"
    tail -n 15 "$log" | sed 's/^/     /'
fi
echo "   logs: $LOGDIR"
exit "$rc"
