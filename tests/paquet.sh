#!/usr/bin/env bash
# The Debian package holds both programs, their manual pages, the menu entry, the icons and the
# AppStream metadata, all valid, depends on what the window needs to run, and passes lintian.
# Usage: tests/paquet.sh PACKAGE.deb
set -euo pipefail
paquet=$1
id=io.github.torvanel.torvanel
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echecs=0
echouer() {
  echo "$paquet: $*"
  echecs=$((echecs + 1))
}

contenu=$(dpkg-deb -c "$paquet" | awk '{print $NF}')
for fichier in \
  usr/bin/torvanel usr/bin/torvanel-cli \
  usr/share/man/man1/torvanel.1.gz usr/share/man/man1/torvanel-cli.1.gz \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  usr/share/icons/hicolor/scalable/apps/torvanel.svg \
  usr/share/icons/hicolor/256x256/apps/torvanel.png \
  usr/share/doc/torvanel/copyright usr/share/doc/torvanel/changelog.gz; do
  grep -qx "./$fichier" <<<"$contenu" || echouer "no $fichier"
done

dependances=$(dpkg-deb -f "$paquet" Depends)
for dependance in libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
  grep -qE "(^|, )$dependance( |,|$)" <<<"$dependances" || echouer "Depends lacks $dependance"
done

dpkg-deb -x "$paquet" "$dossier"
[ "$("$dossier/usr/bin/torvanel-cli" --version)" = "torvanel-cli $(dpkg-deb -f "$paquet" Version)" ] ||
  echouer "torvanel-cli --version does not give the package's version"
[ -z "$(desktop-file-validate "$dossier/usr/share/applications/$id.desktop")" ] ||
  echouer "the menu entry is not clean under desktop-file-validate"
appstreamcli validate-tree --pedantic --no-net "$dossier" >"$dossier/appstream" 2>&1 ||
  echouer "the AppStream metadata is not clean: $(cat "$dossier/appstream")"
for page in torvanel torvanel-cli; do
  avertissements=$(zcat "$dossier/usr/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
  [ -z "$avertissements" ] || echouer "$page.1: $avertissements"
done

# Debian's own checker: an error or a warning is a fault, and so is a program built without the
# hardening Debian gives its own, which it reports only for information.
rapport=$(lintian --display-info --fail-on error,warning "$paquet" 2>&1) ||
  echouer "lintian: $rapport"
! grep -q 'hardening-' <<<"$rapport" || echouer "lintian: $rapport"
exit $((echecs > 0))
