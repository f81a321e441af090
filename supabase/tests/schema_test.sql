-- The schema's own promises: every foreign key is backed by an index that starts with its columns
-- (deleting a company or a firm finds the referring rows by it, and the row rules follow them).
begin;
select plan(1);

select is_empty($$
  select c.conrelid::regclass::text || ' (' || c.conname || ')'
  from pg_constraint c join pg_namespace n on n.oid = c.connamespace
  where c.contype = 'f' and n.nspname in ('public', 'app')
    and not exists (
      select 1 from pg_index i
      where i.indrelid = c.conrelid
        and (i.indkey::int2[])[0:cardinality(c.conkey) - 1] @> c.conkey
        and (i.indkey::int2[])[0:cardinality(c.conkey) - 1] <@ c.conkey)
$$, 'every foreign key has an index that starts with its columns');

select * from finish();
rollback;
