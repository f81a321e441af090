-- A hosted project the size of a busy accounting office, for bench-hosted-schema: :firms firms of
-- :companies companies each, :invoices invoices spread over all companies (dates over two years,
-- three lines each), a client-side owner login per company, outside accountants invited to some,
-- and a business register of :register names made of common words. Firm "firm-0" is the measured
-- office; its accountant is bench-accountant@office.test. Loaded as the service's owner with the
-- triggers off (no audit rows), then vacuumed and analysed.
\set ON_ERROR_STOP 1
\if :{?firms}
\else
  \set firms 10
\endif
\if :{?companies}
\else
  \set companies 300
\endif
\if :{?invoices}
\else
  \set invoices 100000
\endif
\if :{?register}
\else
  \set register 200000
\endif

set session_replication_role = replica;

insert into public.firms (id, name, is_office)
select 'firm-' || f, 'Zyra ' || f, true from generate_series(0, :firms - 1) f;
insert into public.companies (id, firm_id, name, nui)
select 'co-' || f || '-' || c, 'firm-' || f, 'Klienti ' || f || '-' || c, (810000000 + f * 1000 + c)::text
from generate_series(0, :firms - 1) f, generate_series(0, :companies - 1) c;

-- Users: the measured accountant, an accountant per other firm, an owner login per company, and an
-- outside accountant invited to every 25th company.
create temporary table people as
select n, ('00000000-0000-0000-0000-' || lpad(to_hex(n), 12, '0'))::uuid as id,
       case when n = 1 then 'bench-accountant@office.test' else 'user' || n || '@office.test' end as email,
       case when n <= :firms then 'firm-' || (n - 1) end as team_id,
       case when n > :firms and n <= :firms + :firms * :companies then 'owner' else 'accountant' end as role,
       case when n > :firms and n <= :firms + :firms * :companies
            then 'co-' || ((n - :firms - 1) / :companies) || '-' || ((n - :firms - 1) % :companies) end as company_id
from generate_series(1, :firms + :firms * :companies + :firms * :companies / 25) n;
insert into auth.users (id, email, email_confirmed_at) select id, email, now() from people;
insert into public.profiles (id, email, team_id, role, company_id)
select id::text, email, team_id, role, company_id from people;
insert into public.company_accountants (company_id, email, status, accountant_id)
select 'co-' || ((k * 25) / :companies) || '-' || ((k * 25) % :companies), 'outside' || k || '@office.test',
       case when k % 5 = 0 then 'revoked' else 'accepted' end,
       (select p.id::text from people p where p.n = :firms + :firms * :companies + 1 + k)
from generate_series(0, :firms * :companies / 25 - 1) k;

insert into public.invoices (id, company_id, kind, number, partner_name, date, status, net, vat, gross, lines)
select 'inv-' || i,
       'co-' || (i % :firms) || '-' || ((i / :firms) % :companies),
       case when i % 4 = 0 then 'purchase' else 'sale' end,
       'F-' || (2025 + i % 2) || '-' || lpad((i / (:firms * :companies))::text, 4, '0'),
       'Blerësi ' || (i % 997),
       date '2025-01-01' + (i % 730),
       case when i % 7 = 0 then 'draft' else 'issued' end,
       100 + i % 900, (100 + i % 900) * 0.18, (100 + i % 900) * 1.18,
       jsonb_build_array(
         jsonb_build_object('description', 'Shërbime kontabiliteti', 'quantity', 1, 'unit_price', 100 + i % 900, 'vat_rate', 'standard'),
         jsonb_build_object('description', 'Material zyre', 'quantity', 3, 'unit_price', 12.5, 'vat_rate', 'standard'),
         jsonb_build_object('description', 'Transport', 'quantity', 1, 'unit_price', 20, 'vat_rate', 'reduced'))
from generate_series(1, :invoices) i;

-- The register: names of a surname, one or two trade words and a legal form, some with a trade name.
with words as (
  select array['Ndërtimi', 'Tregtia', 'Transporti', 'Market', 'Group', 'Kosova', 'Prishtina', 'Prizreni', 'Peja',
               'Ferizaj', 'Gjilani', 'Mitrovica', 'Auto', 'Servis', 'Konsulting', 'Impex', 'Invest', 'Dardania',
               'Ilirida', 'Shpresa', 'Agro', 'Fruta', 'Mish', 'Buka', 'Pastrimi', 'Rrjeti', 'Teknika', 'Elektro',
               'Farmacia', 'Klinika', 'Restorant', 'Hotel', 'Kafe', 'Dizajn', 'Print', 'Media', 'Soft', 'Energji',
               'Nafta', 'Gur', 'Dru', 'Metal', 'Tekstil', 'Mobilje', 'Ujë', 'Bio', 'Eko', 'Trans', 'Logistik',
               'Tregti', 'Shërbime'] as w,
         array['Berisha', 'Krasniqi', 'Gashi', 'Hoxha', 'Morina', 'Shala', 'Bytyqi', 'Kastrati', 'Rexhepi', 'Ahmeti',
               'Hasani', 'Kelmendi', 'Mustafa', 'Salihu', 'Zeqiri', 'Osmani', 'Bajrami', 'Sadiku', 'Jashari',
               'Dervishi', 'Leka', 'Rama', 'Musliu', 'Halimi', 'Limani', 'Ismaili', 'Azemi', 'Kurti', 'Thaçi',
               'Gjoka'] as s,
         array['SH.P.K.', 'N.P.T.', 'Sh.A.', 'L.L.C.', 'B.I.'] as f
)
insert into public.arbk_businesses (nui, name, trade_name, kind, status, municipality)
select (811000000 + n)::text,
       s[1 + n % 30] || ' ' || w[1 + (n / 30) % 51] || case when n % 3 = 0 then ' ' || w[1 + (n / 7) % 51] else '' end
         || ' ' || n || ' ' || f[1 + n % 5],
       case when n % 4 = 0 then w[1 + (n / 11) % 51] || ' ' || s[1 + (n / 13) % 30] end,
       f[1 + n % 5], case when n % 10 = 0 then 'Shuar' else 'Aktiv' end, w[6 + n % 7]
from words, generate_series(1, :register) n;

set session_replication_role = origin;
vacuum analyze;
