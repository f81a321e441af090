"""The batch check finds each kind of name two files of one batch can share, and no other, on a
small tree of its own."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'check-unity-batches')


def run_check(first, second):
    """Runs the check on one batch of two files; returns its exit code and output."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, 'tests'))
        batch_dir = os.path.join(root, 'build', 'demo', 'tests', 'unity', 'some_tests')
        os.makedirs(batch_dir)
        for name, text in (('a_test.cpp', first), ('b_test.cpp', second)):
            with open(os.path.join(root, 'tests', name), 'w', encoding='utf-8') as source:
                source.write(textwrap.dedent(text))
        with open(os.path.join(batch_dir, 'tests_0.cpp'), 'w', encoding='utf-8') as batch:
            batch.write('// one batch\n#include "../../../../../tests/a_test.cpp"\n'
                        '#include "../../../../../tests/b_test.cpp"\n')
        done = subprocess.run([sys.executable, CHECK, 'build/demo'], cwd=root, capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class FindsNamesTwoFilesDefine(unittest.TestCase):
    CASES = {
        # The helper of the first file is the better match for the string literals of the second.
        'company': ('''\
            namespace {
            Company company(const char* id, const char* name, const char* nui = "") { return {}; }
            }
            ''', '''\
            using namespace merivane;

            namespace {

            Company company(QString id, QString name)
            {
                Company c;
                c.id = std::move(id);
                return c;
            }

            } // namespace

            TEST(Screen, ShowsTheCompany) { EXPECT_EQ(company("c1", "Alfa").id, "c1"); }
            '''),
        'sale': ('static Invoice sale(double net) { return {}; }\n',
                 'static Invoice sale(const char* number, int day = 1) { return {}; }\n'),
        'total': ('template <typename T>\ndouble total(const QList<T>& rows)\n{\n    return 0;\n}\n',
                  'namespace {\nauto total(int n) -> double { return n; }\n}\n'),
        'Fixture': ('class Fixture : public ::testing::Test {\nprotected:\n    void SetUp() override {}\n};\n',
                    'namespace {\nstruct Fixture {\n    int rows = 0;\n};\n}\n'),
        'today': ('namespace {\nconst QDate today(2026, 3, 5);\n}\n',
                  'namespace {\nconstexpr int today = 5;\n}\n'),
        'rows': ('namespace {\nconst QStringList rows {"a", "b"};\n}\n',
                 'namespace {\nconst char* const rows[] = {"a", "b"};\n}\n'),
        'Rows': ('namespace {\nusing Rows = QList<int>;\n}\n', 'namespace {\ntypedef QList<QString> Rows;\n}\n'),
        'red': ('namespace {\nenum Colour { red, green };\n}\n', 'namespace {\nint red() { return 1; }\n}\n'),
        'HasId': ('MATCHER_P(HasId, id, "") { return arg.id == id; }\n',
                  'namespace {\nbool HasId(int) { return true; }\n}\n'),
        'CHECK_ROW': ('#define CHECK_ROW(row) EXPECT_TRUE(row)\n', '#define CHECK_ROW(row) \\\n    ASSERT_TRUE(row)\n'),
        'drainEvents': ('using merivane::testing::drainEvents;\n', 'namespace {\nvoid drainEvents() {}\n}\n'),
        'pick': ('namespace merivane {\nnamespace {\nint pick() { return 1; }\n}\n}\n',
                 'namespace {\nconst auto pick = [](int n) { return n; };\n}\n'),
    }

    def test_each_kind_of_name(self):
        for name, (first, second) in self.CASES.items():
            with self.subTest(name=name):
                code, output = run_check(first, second)
                self.assertEqual(code, 1, output)
                self.assertIn(f'build/demo/tests/unity/some_tests/tests_0.cpp: `{name}` is defined by '
                              'tests/a_test.cpp:', output)
                self.assertIn('and by tests/b_test.cpp:', output)
                self.assertEqual(output.count(' is defined by '), 1, output)


class LeavesNamesThatDoNotMeet(unittest.TestCase):
    CASES = {
        'members and test bodies': ('''\
            QString Screen::title() const { return {}; }
            Screen::Screen(QWidget* parent) : QWidget(parent), rows_{1}, name_(QStringLiteral("a")) { int company = 1; }
            TEST(Screen, Title) { const auto company = [] { return 1; }; struct sale {}; }
            ''', '''\
            namespace {
            Company company() { return {}; }
            Invoice sale() { return {}; }
            int title() { return 0; }
            }
            '''),
        'one shared helper named twice': ('using merivane::testing::drainEvents;\n',
                                          'using namespace merivane;\nusing merivane::testing::drainEvents;\n'),
        'one type given the same alias twice': ('namespace {\nusing Json = nlohmann::ordered_json;\n}\n',
                                                'namespace {\nusing Json = nlohmann::ordered_json;\n}\n'),
        'the library in its own namespace': ('namespace merivane {\nQString toName(AuditSpan span) { return {}; }\n}\n',
                                             'namespace merivane {\nQString toName(ColumnKind kind) { return {}; }\n}\n'),
        'namespaces inside anonymous ones': ('namespace {\nnamespace TraitIcons {\nconstexpr int badge = 1;\n}\n}\n',
                                             'namespace {\nnamespace HomeIcons {\nconstexpr int badge = 2;\n}\n}\n'),
        'a macro the file removes again': ('#define ROW(x) x\nint a = ROW(1);\n#undef ROW\n', '#define ROW(x) (x)\n'),
        'declarations and printers': ('struct Invoice;\nvoid seed(int rows);\nvoid PrintTo(const Note& n, std::ostream* os) {}\n',
                                      'namespace {\nvoid seed(QString name) {}\nvoid PrintTo(const Row& r, std::ostream* os) {}\n}\n'),
        'comments and strings': ('// Company company(QString id)\nconst char* text = "Company company() {";\n',
                                 'namespace {\n/* int text; */\nCompany company() { return {}; }\n}\n'),
    }

    def test_names_that_do_not_meet(self):
        for case, (first, second) in self.CASES.items():
            with self.subTest(case=case):
                code, output = run_check(first, second)
                self.assertEqual(code, 0, output)
                self.assertIn('1 batches: no name defined by two of their files', output)

    def test_a_folder_without_batches_is_an_error(self):
        with tempfile.TemporaryDirectory() as root:
            done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            self.assertEqual(done.returncode, 2)
            self.assertIn('no batch files', done.stderr)


if __name__ == '__main__':
    unittest.main()
