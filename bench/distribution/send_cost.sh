#!/bin/bash
# What a send costs against its honest limit (send_cost_bench.cpp), on a
# local disk and on an smbnetfs mount of a share that a private smbd
# serves, each in a network and a view of the file system of its own, as
# the kit's Samba tests start them (tests/integration/private_samba.h).
#
#   bench/distribution/send_cost.sh [BUILD [REPETITIONS [SIZE:COMPUTERS ...]]]
#
# BUILD is the build folder (build), REPETITIONS the runs of each case
# (3). The share needs root; without it only the local disk is measured.
set -euo pipefail

if [ "${1:-}" = --share ]; then
  # Inside the namespaces: smbd on 127.0.0.1:445, its share mounted.
  shift
  bench=$1 work=$2 repetitions=$3
  shift 3
  ip link set lo up
  mkdir -p "$work"/{share,lock,state,cache,private,pid,ncalrpc,log,mnt,client/.smb}
  cat >"$work/smb.conf" <<CONF
[global]
  server role = standalone server
  netbios name = TEACHER
  disable netbios = yes
  smb ports = 445
  interfaces = lo
  bind interfaces only = yes
  map to guest = Bad User
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
  lock directory = $work/lock
  state directory = $work/state
  cache directory = $work/cache
  private dir = $work/private
  pid directory = $work/pid
  ncalrpc dir = $work/ncalrpc
  log file = $work/log/smbd.log
[class]
  path = $work/share
  read only = no
  guest ok = yes
  force user = root
CONF
  setsid smbd --foreground --no-process-group --configfile="$work/smb.conf" >"$work/log/smbd.out" 2>&1 &
  smbd_pid=$!
  for _ in $(seq 200); do
    (exec 3<>/dev/tcp/127.0.0.1/445) 2>/dev/null && break
    sleep 0.1
  done
  client=$work/client
  printf '[global]\n  lock directory = %s\n  state directory = %s\n  cache directory = %s\n  private dir = %s\n  ncalrpc dir = %s\n' \
    "$client" "$client" "$client" "$client" "$client" >"$client/.smb/smb.conf"
  echo "smb_query_browsers false" >"$client/.smb/smbnetfs.conf"
  status=0
  # smbnetfs as it mounts by default, and with direct_io as the kit's
  # student computers mount the share.
  for options in "" ",direct_io"; do
    echo "smbnetfs mount${options:+ with direct_io} of a private smbd:"
    HOME=$client smbnetfs "$work/mnt" -f \
      -o "config=$client/.smb/smbnetfs.conf,use_libsecret=false$options" \
      >>"$work/log/smbnetfs.out" 2>&1 &
    smbnetfs_pid=$!
    classroom=$work/mnt/127.0.0.1/class
    for _ in $(seq 200); do
      [ -d "$classroom" ] && break
      sleep 0.1
    done
    "$bench" "$classroom" "$repetitions" "$@" || status=$?
    fusermount -u -z "$work/mnt" || true
    kill "$smbnetfs_pid" 2>/dev/null || true
    wait "$smbnetfs_pid" 2>/dev/null || true
  done
  kill "$smbd_pid" 2>/dev/null || true
  wait "$smbd_pid" 2>/dev/null || true
  exit $status
fi

build=${1:-build}
repetitions=${2:-3}
shift $(($# < 2 ? $# : 2))
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(small:100 small:1000 large:100 large:1000)
bench=$(realpath "$build/bench/send_cost_bench")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Local disk ($(df --output=fstype "$work" | tail -1)):"
"$bench" "$work/local" "$repetitions" "${cases[@]}"
if [ "$(id -u)" != 0 ]; then
  echo "smbnetfs: not measured, needs root (smbd in a network namespace of its own)"
  exit 0
fi
unshare --net --mount --propagation private bash "$0" --share "$bench" "$work/smb" "$repetitions" \
  "${cases[@]}"
