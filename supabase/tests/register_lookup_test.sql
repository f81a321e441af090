-- The business-register lookup of the name fields: names and trade names containing the query,
-- case aside; one or two characters match the beginning only; the query's text is cut to 60
-- characters, however long it is sent.
begin;
\ir fixture.sql
select plan(6);

insert into public.arbk_businesses (nui, name, trade_name) values
  ('811000001', 'Gashi Ndërtimi SH.P.K.', null),
  ('811000002', 'Bregasi Tregtia N.P.T.', 'Gaia Market'),
  ('811000003', 'Kastrati 50% Zbritje', null),
  ('811000004', 'Hoxha Transporti', 'Trans_Hoxha'),
  ('811000005', 'Shoqëria Aksionare për Ndërtime, Tregti dhe Shërbime Kosova Lindore SH.A.', null);

select test_helpers.act_as('ana@office-a.test');
select results_eq($$select nui from public.arbk_suggest('ËRTIMI')$$, array['811000001'],
                  'a name is found by any part of it, in any case');
select results_eq($$select nui from public.arbk_suggest('ga')$$, array['811000002', '811000001'],
                  'two letters find the names and trade names they begin, in name order');
select results_eq($$select nui from public.arbk_suggest('50%')$$, array['811000003'],
                  'a percent sign is a character like any other');
select results_eq($$select nui from public.arbk_suggest('s_h')$$, array['811000004'],
                  'and so is an underscore');
select results_eq($$select nui from public.arbk_suggest(
                      'Shoqëria Aksionare për Ndërtime, Tregti dhe Shërbime Kosova ' || repeat('not in the name ', 1000))$$,
                  array['811000005'], 'a query of 16,000 characters is read by its first 60');
select is_empty($$select 1 from public.arbk_suggest('g')$$, 'one character asks for nothing');

select * from finish();
rollback;
