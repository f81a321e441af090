/*
 * Runs the form checks on sample texts and compares the exact answer: an empty optional for
 * accepted text, otherwise the message to show. Most samples sit in one table whose rows carry a
 * pointer to the check they call, so a single loop serves them all. The later tests cover the
 * ready-made check objects and the Albanian and Serbian messages, where the language comes from
 * the object given to the constructor.
 */
#include "core/utils/validators.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
// Shared by the tests that expect English; the checks called on it are const, so one test cannot
// affect another.
const Validators english(std::make_shared<AppL10nEn>());

const QString kRequired = "Required";
const QString kInvalidEmail = "Enter a valid email";
const QString kShortPassword = "At least 8 characters";
const QString kInvalidPhone = "Enter a valid phone number (at least 8 digits).";
const QString kInvalidNumber = "Not a valid number";
// An empty optional, which is not the same as an optional holding an empty string.
const std::optional<QString> kValid;

struct Case {
    const char* name;
    // A check needs exactly this signature to be listed in the table.
    std::optional<QString> (Validators::*check)(const QString&) const;
    QString text;
    std::optional<QString> message;
};
} // namespace

// Blank text is answered with "Required" before its form is judged, except for businessNumber,
// which may be left empty. Email and businessNumber ignore spaces around the text, while password
// counts them.
TEST(Validators, AnswerEachCheckWithNothingOrItsMessage)
{
    for (const Case& c : {
             // Many rows sit on either side of a limit. Seven password characters fail and
             // "abcdefg " passes, since the space makes eight. Phone numbers are judged by their
             // digits: "044-123" has six and fails, "(044) 12/34-56" has nine and passes. Business
             // numbers take 8 to 10 digits, so 7 and 11 fail. In "€ 1.234,50" the point groups
             // thousands and the comma marks the decimals.
             Case {"required: three spaces", &Validators::required, "   ", kRequired},
             Case {"required: absent", &Validators::required, QString(), kRequired},
             Case {"required: a word", &Validators::required, " x ", kValid},
             Case {"email: blank", &Validators::email, "  ", kRequired},
             Case {"email: domain without a point", &Validators::email, "ana@example", kInvalidEmail},
             Case {"email: space inside", &Validators::email, "ana @example.com", kInvalidEmail},
             Case {"email: nothing after the last point", &Validators::email, "ana@example.", kInvalidEmail},
             Case {"email: two at signs", &Validators::email, "ana@b@example.com", kInvalidEmail},
             Case {"email: spaces around", &Validators::email, "  ana@mail.example.com \t", kValid},
             Case {"password: empty", &Validators::password, "", kRequired},
             Case {"password: seven characters", &Validators::password, "abcdefg", kShortPassword},
             Case {"password: seven and a space", &Validators::password, "abcdefg ", kValid},
             Case {"password: eight spaces are not trimmed", &Validators::password, "        ", kValid},
             Case {"phone: blank", &Validators::phone, " ", kRequired},
             Case {"phone: six digits and a dash", &Validators::phone, "044-123", kInvalidPhone},
             Case {"phone: plus, spaces, ten digits", &Validators::phone, "+383 44 123 456", kValid},
             Case {"phone: own formatting", &Validators::phone, "(044) 12/34-56", kValid},
             Case {"businessNumber: empty is valid", &Validators::businessNumber, "", kValid},
             Case {"businessNumber: nine digits with spaces", &Validators::businessNumber, " 123456789 ", kValid},
             Case {"businessNumber: eight digits", &Validators::businessNumber, "12345678", kValid},
             Case {"businessNumber: ten digits", &Validators::businessNumber, "1234567890", kValid},
             Case {"businessNumber: seven digits", &Validators::businessNumber, "1234567", kInvalidNumber},
             Case {"businessNumber: eleven digits", &Validators::businessNumber, "12345678901", kInvalidNumber},
             Case {"businessNumber: a letter among digits", &Validators::businessNumber, "1234a6789", kInvalidNumber},
             Case {"businessNumber: a line break inside", &Validators::businessNumber, "1234\n56789", kInvalidNumber},
             Case {"amount: empty", &Validators::amount, "", kRequired},
             Case {"amount: a word", &Validators::amount, "ten", kInvalidNumber},
             Case {"amount: euro sign alone", &Validators::amount, "€", kInvalidNumber},
             Case {"amount: grouped with a comma decimal", &Validators::amount, "€ 1.234,50", kValid},
         }) {
        // Names the row in a failure report, as the loop gives all rows the same source line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ((english.*c.check)(c.text), c.message);
    }
}

TEST(Validators, ReadyMadeChecksBehaveLikeTheirOperations)
{
    // These are called with the text alone and must give the same answers as the methods they
    // stand for.
    const FieldCheck email = english.emailCheck();
    const FieldCheck phone = english.phoneCheck();
    EXPECT_EQ(email("ana@example"), kInvalidEmail);
    EXPECT_EQ(email("ana@example.com"), kValid);
    EXPECT_EQ(phone("12"), kInvalidPhone);
}

TEST(Validators, AnswerInTheFormsLanguage)
{
    // Each sample below breaks its rule plainly: "x" has no at sign, "short" has five characters,
    // "123" three digits and "12" two.
    const Validators albanian(std::make_shared<AppL10nSq>());
    const Validators serbian(std::make_shared<AppL10nSr>());
    EXPECT_EQ(albanian.required(""), "E detyrueshme");
    EXPECT_EQ(serbian.required(""), "Obavezno");
    EXPECT_EQ(albanian.email("x"), "Shkruaj një email të saktë");
    EXPECT_EQ(serbian.email("x"), "Unesi ispravan email");
    EXPECT_EQ(albanian.password("short"), "Së paku 8 karaktere");
    EXPECT_EQ(serbian.password("short"), "Najmanje 8 znakova");
    EXPECT_EQ(albanian.phone("123"), "Shkruaj një numër telefoni të vlefshëm (së paku 8 shifra).");
    EXPECT_EQ(serbian.phone("123"), "Unesite važeći broj telefona (najmanje 8 cifara).");
    EXPECT_EQ(albanian.businessNumber("12"), "Numër jo i saktë");
    EXPECT_EQ(serbian.amount("x"), "Neispravan broj");
}
