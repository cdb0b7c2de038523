#!/usr/bin/env bash
# Installs the game into a temporary prefix, moves the prefix elsewhere and plays LV0 headless
# from the moved copy (the installed game finds its resources and its translations relative to
# itself); validates the installed menu entry and AppStream metadata, the man page's sections and
# the screenshots the game took of itself at install time.
set -euo pipefail
build_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/wr-install-XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix=$work/moved

desktop-file-validate "$prefix/share/applications/io.github.wreckride.Wreckride.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/io.github.wreckride.Wreckride.metainfo.xml" >/dev/null
for f in share/icons/hicolor/scalable/apps/wreckride.svg share/icons/hicolor/256x256/apps/wreckride.png \
         share/man/man6/wreckride.6.gz share/wreckride/Sounds/Win.wav share/wreckride/scenes/build_list.json \
         share/locale/de/LC_MESSAGES/wreckride.mo share/locale/es/LC_MESSAGES/wreckride.mo \
         share/wreckride/Icons/wreckride.png share/doc/wreckride/copyright share/doc/wreckride/changelog.Debian.gz \
         share/doc/wreckride/screenshots/crash.png share/doc/wreckride/screenshots/maps.png; do
  test -s "$prefix/$f" || { echo "not installed: $f"; exit 1; }
done
for section in CONTROLS FILES ENVIRONMENT "EXIT STATUS"; do
  zcat "$prefix/share/man/man6/wreckride.6.gz" | grep -q "^\.SH \"\?$section" ||
    { echo "the man page has no $section section"; exit 1; }
done
grep -q '^StartupWMClass=wreckride$' "$prefix/share/applications/io.github.wreckride.Wreckride.desktop" ||
  { echo "the menu entry names no StartupWMClass"; exit 1; }

env -u WR_RESOURCES -u WR_LOCALEDIR LANGUAGE=de SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$prefix/bin/wreckride" --headless --scene LV0 --frames 60 --data-dir "$work/data" \
  --report "$work/report.json" >/dev/null 2>"$work/play-err"
grep -q '"scene": "LV0"' "$work/report.json" || { echo "the installed game did not play LV0"; exit 1; }
if grep -q "translations:" "$work/play-err"; then
  echo "the installed game did not find its German catalogue:"; cat "$work/play-err"; exit 1
fi

# Without any resources the game names the places it looked in.
cp "$prefix/bin/wreckride" "$work/lonely"
if env -u WR_RESOURCES "$work/lonely" --headless --frames 1 --data-dir "$work/data" 2>"$work/err"; then
  echo "a game without resources should fail"; exit 1
fi
grep -q "looked in" "$work/err" || { echo "missing the places looked in:"; cat "$work/err"; exit 1; }
echo "installed, moved and played"
