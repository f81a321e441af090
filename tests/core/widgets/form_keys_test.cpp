/*
 * Sends single key presses to small forms and counts which button they press, to pin down how
 * Ctrl+S, Ctrl+Enter and plain Enter lead to a save. A table drives the first test: a row builds a
 * fresh dialog, switches its save button on or off, sends one key to the last line edit and
 * compares the counters. The second test needs no keys or visible window and checks how the save
 * button is found among a form's buttons.
 */
#include "core/widgets/form_keys.h"
#include "core/widgets/text_form_field.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;

namespace {

// A dialog with `fields` line edits (after a required field left empty when `incomplete`), an
// "add line" button before the save button (as the manual entry has), counting what each button
// was pressed.
struct Form {
    // `fields` must be at least 1, because the last line edit takes the focus below.
    explicit Form(int fields, bool incomplete = false)
    {
        auto* layout = new QVBoxLayout(&dialog);
        if (incomplete) {
            auto* required = new TextFormField(&dialog);
            required->setCheck([](const QString& text) { return text.isEmpty() ? std::optional<QString>("Required") : std::nullopt; });
            layout->addWidget(required);
        }
        for (int i = 0; i < fields; ++i)
            layout->addWidget(edits.emplace_back(new QLineEdit(&dialog)));
        auto* add = new QPushButton("Add line", &dialog);
        layout->addWidget(add);
        save = new QPushButton("Save", &dialog);
        save->setObjectName("save");
        layout->addWidget(save);
        // Both handlers count through `this`, so a Form must stay at the address where it was
        // built.
        QObject::connect(add, &QPushButton::clicked, &dialog, [this] { ++added; });
        QObject::connect(save, &QPushButton::clicked, &dialog, [this] { ++saved; });
        // This comes after both buttons exist and the save button has its object name, since
        // saveButtonOf looks for that name.
        installFormKeys(&dialog, saveButtonOf(&dialog));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        edits.back()->setFocus();
        merivane::testing::drainEvents();
    }
    QDialog dialog;
    std::vector<QLineEdit*> edits;
    QPushButton* save;
    int added = 0;
    int saved = 0;
};

struct KeyCase {
    const char* name;
    int fields;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool saveEnabled;
    int saves;
    bool incomplete = false;
};

} // namespace

TEST(FormKeys, SaveKeysPressOnlyAnAllowedSaveAndEnterPressesNoOtherButton)
{
    // The last two rows differ in the key alone: with the required field empty, Enter gives 0
    // saves while Ctrl+S still gives 1.
    const KeyCase cases[] = {
        {"Ctrl+S saves", 3, Qt::Key_S, Qt::ControlModifier, true, 1},
        {"Ctrl+Enter saves", 3, Qt::Key_Return, Qt::ControlModifier, true, 1},
        {"Ctrl+S with saving not allowed", 3, Qt::Key_S, Qt::ControlModifier, false, 0},
        {"Enter in a one-line form submits", 1, Qt::Key_Return, Qt::NoModifier, true, 1},
        {"Enter in a one-line form that cannot be saved", 1, Qt::Key_Return, Qt::NoModifier, false, 0},
        // Enter pressed nothing in a dialog of several fields, however complete.
        {"Enter in a complete form of several fields", 3, Qt::Key_Return, Qt::NoModifier, true, 1},
        {"Enter on the keypad in a complete form", 3, Qt::Key_Enter, Qt::KeypadModifier, true, 1},
        {"Enter in a form with a required field empty", 3, Qt::Key_Return, Qt::NoModifier, true, 0, true},
        {"Ctrl+S in a form with a required field empty", 3, Qt::Key_S, Qt::ControlModifier, true, 1, true},
    };
    for (const KeyCase& c : cases) {
        Form form(c.fields, c.incomplete);
        // Set after the keys were installed, so a disabled row passes only if the button's state
        // at the key press counts.
        form.save->setEnabled(c.saveEnabled);
        QTest::keyClick(form.edits.back(), c.key, c.modifiers);
        merivane::testing::drainEvents();
        EXPECT_EQ(form.saved, c.saves) << c.name;
        EXPECT_EQ(form.added, 0) << c.name << ": Enter never adds a line";
        EXPECT_TRUE(form.dialog.isVisible()) << c.name << ": the form closes itself when it saves";
    }
}

TEST(FormKeys, TheSaveButtonIsTheOneNamedSaveElseTheFormsDefaultButton)
{
    QWidget form;
    auto* send = new QPushButton("Send", &form);
    new QPushButton("Cancel", &form);
    EXPECT_EQ(saveButtonOf(&form), nullptr);
    send->setDefault(true);
    EXPECT_EQ(saveButtonOf(&form), send);
    // "Send" is still the default button here, so this shows that the name wins over the default.
    auto* save = new QPushButton("Save", &form);
    save->setObjectName("save");
    EXPECT_EQ(saveButtonOf(&form), save);
}
