"""The catalogue check catches each kind of fault it names, on a small tree of its own."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_catalogues as check  # noqa: E402

LUPDATE = os.environ.get('LUPDATE', '/usr/lib/qt6/bin/lupdate')

CODE = textwrap.dedent('''\
    void Screen::build(const AppL10n& l10n, int n)
    {
        title->setText(l10n.translate("Screen", "Invoices"));
        count->setText(l10n.translate("Screen", "%n rows", nullptr, n));
        // label->setText("A commented line is not shown");
        button->setObjectName(QStringLiteral("save"));
        panel->addAction(QStringLiteral("cancel"), l10n.translate("Screen", "Invoices"));
        hint->setToolTip(QStringLiteral("Shown as written"));
        code->setText(QStringLiteral("NUI"));
    }
    ''')


def catalogue(language, messages):
    body = ''.join(messages)
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}" '
            f'sourcelanguage="en">\n<context>\n    <name>Screen</name>\n{body}</context>\n</TS>\n')


def plain(source, translation, kind=None):
    attribute = f' type="{kind}"' if kind else ''
    return f'<message><source>{source}</source><translation{attribute}>{translation}</translation></message>\n'


def counted(source, *forms):
    inner = ''.join(f'<numerusform>{f}</numerusform>' for f in forms)
    return f'<message numerus="yes"><source>{source}</source><translation>{inner}</translation></message>\n'


class CatalogueCheck(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        os.makedirs(os.path.join(self.root, 'src'))
        os.makedirs(os.path.join(self.root, 'l10n'))
        with open(os.path.join(self.root, 'src', 'screen.cpp'), 'w', encoding='utf-8') as f:
            f.write(CODE)
        subprocess.run(['git', 'init', '-q', self.root], check=True)
        subprocess.run(['git', '-C', self.root, 'add', 'src'], check=True)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, language, messages):
        path = os.path.join(self.root, 'l10n', f'merivane_{language}.ts')
        with open(path, 'w', encoding='utf-8') as f:
            f.write(catalogue(language, messages))
        return path

    def test_a_complete_catalogue_passes(self):
        ts = self.write('sr', [plain('Invoices', 'Fakture'), counted('%n rows', '%n red', '%n reda', '%n redova')])
        self.assertEqual(check.catalogue_faults(ts, 'sr'), [])
        self.assertEqual(check.sync_faults(self.root, LUPDATE, ts, 'sr'), [])

    def test_faults_of_a_catalogue(self):
        cases = [
            ('an unfinished entry', [plain('Invoices', 'Fakture', 'unfinished')], 'marked unfinished'),
            ('an obsolete entry', [plain('Invoices', 'Fakture', 'obsolete')], 'marked obsolete'),
            ('an empty translation', [plain('Invoices', '')], 'no translation'),
            ('a Serbian count with two forms', [counted('%n rows', '%n red', '%n redova')], '2 plural forms, sr has 3'),
        ]
        for name, messages, expected in cases:
            with self.subTest(name):
                ts = self.write('sr', messages)
                faults = check.catalogue_faults(ts, 'sr')
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])

    def test_texts_of_the_code_and_of_the_catalogue_must_match(self):
        ts = self.write('sq', [plain('Invoices', 'Faturat'), plain('Gone from the code', 'Iku')])
        faults = check.sync_faults(self.root, LUPDATE, ts, 'sq')
        self.assertIn("merivane_sq.ts: Screen: '%n rows' is in the code but not in the catalogue", faults)
        self.assertIn("merivane_sq.ts: Screen: 'Gone from the code' is in the catalogue but no longer in the code", faults)
        self.assertEqual(len(faults), 2, faults)

    def test_a_shown_literal_outside_the_translation_functions(self):
        faults = check.literal_faults(self.root, allowed={'NUI'})
        self.assertEqual(faults, ['src/screen.cpp:8: "Shown as written" is shown outside the translation functions'])
        self.assertEqual(len(check.literal_faults(self.root, allowed=set())), 2, 'a code is allowed only when listed')


if __name__ == '__main__':
    unittest.main()
