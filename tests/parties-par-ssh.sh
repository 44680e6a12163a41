#!/usr/bin/env bash
# The GNU parallel recipe of doc/analyses.md over ssh, run for real: an OpenSSH server of this test's own on
# 127.0.0.1, with its own configuration, host key and authorised key in a temporary folder (the
# machine's own ssh set-up untouched, no new user: it logs in the user running the test); a
# sample of games sent to it in parts by parallel --sshlogin, the program sent ahead as a
# --basefile; the joined output compared byte for byte with one --batch run. Then the cluster
# recipe with a second machine that is down: its parts are run again on the one that is up
# (--retries). The server is stopped whatever happens. No connection is shared (no ControlMaster): each part has
# its own.
# Usage: tests/parties-par-ssh.sh TORVANEL-CLI
set -euo pipefail
cli=$(realpath "$1")
travail=$(mktemp -d)
serveur=
arreter() {
  if [ -n "$serveur" ]; then
    kill "$serveur" 2>/dev/null || true
    wait "$serveur" 2>/dev/null || true
  fi
  rm -rf "$travail"
}
trap arreter EXIT
cd "$travail"
echecs=0
echec() {
  echo "every-game-ssh: $*"
  echecs=$((echecs + 1))
}

sshd=$(command -v sshd || echo /usr/sbin/sshd)
for programme in "$sshd" ssh ssh-keygen parallel rsync; do
  command -v "$programme" >/dev/null || {
    echo "every-game-ssh: no $programme (scripts/setup.sh installs it)"
    exit 1
  }
done
# Run as root, sshd wants its empty privilege separation folder, which the package's service
# makes when it starts; it holds no setting.
if [ "$(id -u)" -eq 0 ] && [ ! -d /run/sshd ]; then
  mkdir -m 0755 /run/sshd
fi

ssh-keygen -q -t ed25519 -N '' -C hote -f hote
ssh-keygen -q -t ed25519 -N '' -C client -f client
cp client.pub autorisees

# The server on a free port: a port taken by another program makes it stop at once, and the
# next is tried.
for essai in $(seq 1 20); do
  port=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
  cat >sshd_config <<EOF
Port $port
ListenAddress 127.0.0.1
HostKey $travail/hote
AuthorizedKeysFile $travail/autorisees
PidFile $travail/sshd.pid
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
MaxStartups 100
EOF
  "$sshd" -D -e -f "$travail/sshd_config" 2>sshd.log &
  serveur=$!
  for attente in $(seq 1 50); do
    grep -q "Server listening" sshd.log 2>/dev/null && break
    kill -0 "$serveur" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "Server listening" sshd.log && break
  kill "$serveur" 2>/dev/null || true
  wait "$serveur" 2>/dev/null || true
  serveur=
  if [ "$essai" -eq 20 ]; then
    echo "every-game-ssh: the server does not start: $(cat sshd.log)"
    exit 1
  fi
done

# The client's own configuration: this key, this server's host key, nothing from ~/.ssh. The
# machine that is down is a port where nothing listens (the server's, plus one, closed below).
echo "[127.0.0.1]:$port $(cut -d ' ' -f 1-2 hote.pub)" >connus
cat >ssh_config <<EOF
Host *
  HostName 127.0.0.1
  User $(id -un)
  IdentityFile $travail/client
  IdentitiesOnly yes
  UserKnownHostsFile $travail/connus
  StrictHostKeyChecking yes
  BatchMode yes
  ControlMaster no
  ControlPath none
  ConnectTimeout 5
Host machine-en-marche
  Port $port
Host machine-arretee
  Port 1
EOF
ssh -F ssh_config machine-en-marche true || echec "no login through the server: $(cat sshd.log)"

# A sample: games of 5 tile sets spread over the standard ones, so that the parts cut tile sets.
cp "$cli" torvanel-cli
./torvanel-cli --tile-sets standard --every 3000 --targets 100-219 >draws.txt
./torvanel-cli --batch <draws.txt >local.txt

# As doc/analyses.md runs it: the program sent once to a folder of its own on the machine, three parts
# per job slot, the outputs joined in order.
recette() {
  parallel --pipepart -a draws.txt --block -3 -k --ssh "ssh -F $travail/ssh_config" \
    --basefile torvanel-cli --workdir "$travail/distant" "$@" \
    ./torvanel-cli --batch --jobs 1
}
recette --sshlogin 2/machine-en-marche >par-ssh.txt || echec "parallel over ssh failed"
cmp -s local.txt par-ssh.txt || echec "the parts joined over ssh are not one batch's output"
[ -x distant/torvanel-cli ] || echec "the program was not sent as a --basefile"

# The cluster recipe: the games in part files, each sent with its job and its output sent back,
# a part that fails (its machine down) run again on another machine. Parts read by --pipepart
# are not: a part run again there gets no input, and its output is lost with status 0 (GNU
# parallel 20221122).
split -d -n l/8 draws.txt partie.
parallel --ssh "ssh -F $travail/ssh_config" --sshlogin 2/machine-en-marche,1/machine-arretee \
  --basefile torvanel-cli --workdir "$travail/distant-grappe" --transferfile {} --return {}.out \
  --cleanup --retries 3 --joblog travaux.log \
  './torvanel-cli --batch --jobs 1 < {} > {}.out' ::: partie.?? 2>panne.log ||
  echec "the cluster recipe with a machine down failed: $(tail -n 3 panne.log)"
cat partie.??.out | cmp -s local.txt - ||
  echec "with a machine down, the parts joined are not one batch's output"
grep -q "Connection refused" panne.log || echec "the machine down was never tried"

exit $((echecs > 0))
