# Sourced by the scripts that try the hosted project's migrations (test-hosted-schema,
# bench-hosted-schema): a throwaway PostgreSQL 15 cluster in a temporary folder on a socket of its
# own, stopped and removed when the script exits, with the service's roles and helpers
# (supabase/tests/hosted_service.sql) in it.
#   hosted_cluster_start        starts it; psql_run [psql arguments] then talks to it as its owner
#   hosted_apply_migrations DIR applies every migration of DIR in name order, or says which failed
pgbin=/usr/lib/postgresql/15/bin
hosted_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

hosted_cluster_start() {
  if [ ! -x "$pgbin/initdb" ] || [ ! -f /usr/share/postgresql/15/extension/pgtap.control ]; then
    "$hosted_root/scripts/install-deps"
  fi
  hosted_work="$(mktemp -d)"
  chmod 755 "$hosted_work"
  # PostgreSQL refuses to run as root: the cluster belongs to the postgres user then.
  as_db=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$hosted_work"
    as_db=(runuser -u postgres --)
  fi
  # A free port of its own, so that two runs side by side do not meet.
  hosted_port=$((54329 + RANDOM % 500))
  trap hosted_cluster_stop EXIT
  "${as_db[@]}" "$pgbin/initdb" -D "$hosted_work/data" -U postgres -A trust --no-sync >/dev/null
  "${as_db[@]}" "$pgbin/pg_ctl" -D "$hosted_work/data" -w -l "$hosted_work/log" \
    -o "-k $hosted_work -c listen_addresses= -p $hosted_port -c fsync=off $*" start >/dev/null
  psql_run -f "$hosted_root/supabase/tests/hosted_service.sql" >/dev/null
}

hosted_cluster_stop() {
  "${as_db[@]}" "$pgbin/pg_ctl" -D "$hosted_work/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$hosted_work"
}

psql_run() {
  "${as_db[@]}" psql -X -q -h "$hosted_work" -p "$hosted_port" -U postgres -d postgres -v ON_ERROR_STOP=1 "$@"
}

hosted_apply_migrations() {
  local migration
  for migration in "$1"/*.sql; do
    if ! psql_run -f "$migration" >/dev/null 2>"$hosted_work/migration.err"; then
      echo "hosted schema: the migration $(basename "$migration") failed:"
      cat "$hosted_work/migration.err"
      return 1
    fi
  done
}
