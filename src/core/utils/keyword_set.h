#pragma once
// KeywordSet: whether a text names one of a few words or phrases, matched as whole words, so that
// a guess from a name ("Furgon mallrash" is a vehicle) is not misled by the beginnings of
// unrelated words ("Automatic door", "Armend Trade").
#include <QRegularExpression>
#include <QString>

#include <initializer_list>

namespace merivane {

class KeywordSet {
public:
    // Each pattern is one lower-case word or phrase, as a regular expression fragment: the forms a
    // word takes are written out ("vetur(a|ë|at)?"), "\w*" lets a long, unmistakable stem take any
    // ending ("kompjuter\w*"), and a blank in a phrase stands for any run of white space.
    KeywordSet(std::initializer_list<const char*> patterns);

    // A pattern matches a whole word or run of words of `text`, whatever its letter case.
    bool foundIn(const QString& text) const;

private:
    QRegularExpression expression_;
};

} // namespace merivane
