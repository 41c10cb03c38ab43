#!/usr/bin/env bash
# Installs the build into a temporary prefix (cmake --install), then builds
# the Debian package (cpack) and unpacks it into a temporary root (dpkg-deb -x),
# and checks each tree as a user's machine would see it: the programs start,
# the guide and its pictures, the desktop entry, the icon, the AppStream file
# and the file types are in place and valid.
#
#   scripts/check-package.sh BUILD_DIR
#
# Exit 77 (skipped) when dpkg-deb is missing.
set -euo pipefail

build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "ÉCHEC : $*" >&2; exit 1; }

# Every file the desktop and the help commands expect under PREFIX.
check_tree() {
    local prefix=$1 share=$1/share
    local f
    for f in bin/vortilo bin/vortilo-cli; do
        [ -x "$prefix/$f" ] || fail "$prefix/$f manque"
    done
    for f in doc/vortilo/html/index.html doc/vortilo/html/installation.html \
             doc/vortilo/html/questions.html icons/hicolor/scalable/apps/vortilo.svg \
             mime/packages/vortilo.xml; do
        [ -s "$share/$f" ] || fail "$share/$f manque"
    done
    local desktop metainfo
    desktop=$(find "$share/applications" -name '*.desktop' | head -n 1)
    metainfo=$(find "$share/metainfo" -name '*.metainfo.xml' | head -n 1)
    [ -n "$desktop" ] || fail "pas d'entrée .desktop sous $share/applications"
    [ -n "$metainfo" ] || fail "pas de fichier AppStream sous $share/metainfo"
    grep -qx 'Exec=vortilo %f' "$desktop" || fail "$desktop : Exec"
    grep -q 'application/x-vortilo-scene;' "$desktop" || fail "$desktop : MimeType"
    grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
        fail "$metainfo ne lance pas $(basename "$desktop")"

    # Every page's links and pictures that stay in the guide are installed.
    local page target
    for page in "$share"/doc/vortilo/html/*.html; do
        while IFS= read -r target; do
            target=${target%%#*}
            [ -z "$target" ] && continue
            [ -e "$(dirname "$page")/$target" ] || fail "$(basename "$page") renvoie à $target, absent"
        done < <(grep -o -E '(href|src)="[^"]*"' "$page" | sed -E 's/^[a-z]+="//; s/"$//' |
                 grep -v -E '^(https?:|mailto:|#)' || true)
    done

    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" >"$tmp/desktop.log" 2>&1 ||
            { cat "$tmp/desktop.log" >&2; fail "$desktop n'est pas valide"; }
    fi
    if command -v appstreamcli >/dev/null; then
        # The plain id is a choice (see cmake/Packaging.cmake), not a fault.
        appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" \
            >"$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log" >&2; fail "$metainfo n'est pas valide"; }
    fi
    if command -v update-mime-database >/dev/null; then
        # The desktop's own compiler of file types reads our declaration.
        local mime=$tmp/mime-$RANDOM
        mkdir -p "$mime/packages"
        cp "$share/mime/packages/vortilo.xml" "$mime/packages/"
        update-mime-database "$mime" 2>"$tmp/mime.log" || { cat "$tmp/mime.log" >&2; fail "vortilo.xml refusé"; }
        grep -q ':application/x-vortilo-scene:\*\.tra' "$mime/globs2" || fail "*.tra non déclaré"
        grep -q ':application/x-vortilo-video-measurements:\*\.vid' "$mime/globs2" || fail "*.vid non déclaré"
    fi

    # Both programs answer --help without a display.
    QT_QPA_PLATFORM=offscreen "$prefix/bin/vortilo-cli" --help | grep -q 'vortilo-cli run' ||
        fail "$prefix/bin/vortilo-cli --help"
    env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/vortilo" --help | grep -q 'Utilisation : vortilo' ||
        fail "$prefix/bin/vortilo --help"
}

echo "cmake --install dans $tmp/prefix"
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
check_tree "$tmp/prefix"

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "dpkg-deb ou dpkg-shlibdeps absent (paquet dpkg-dev) : paquet non vérifié"
    exit 77
fi

echo "cpack dans $tmp/pkg"
cpack --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; fail "cpack"; }
deb=$(find "$tmp/pkg" -maxdepth 1 -name 'vortilo_*.deb' | head -n 1)
[ -n "$deb" ] || fail "aucun paquet .deb produit"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libavcodec libavformat libswscale qt6-qpa-plugins; do
    [[ $depends == *"$lib"* ]] || fail "Depends sans $lib : $depends"
done
dpkg-deb -x "$deb" "$tmp/root"
check_tree "$tmp/root/usr"
echo "$(basename "$deb") : $(du -k "$deb" | cut -f1) Kio, Depends: $depends"
