#include "model/SecretShape.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>
#include <QUuid>

#include <functional>

namespace {

// Every corpus is made from a fixed seed, so a failure shows the same texts again.
class Maker
{
public:
    explicit Maker(quint32 seed) : random_(seed) {}

    int below(int n) { return int(random_.bounded(n)); }
    template <typename T> const T& pick(const QList<T>& from) { return from.at(below(int(from.size()))); }
    QString of(const QString& alphabet, int length)
    {
        QString out;
        for (int i = 0; i < length; ++i)
            out.append(alphabet.at(below(int(alphabet.size()))));
        return out;
    }
    QString digits(int n) { return of(QStringLiteral("0123456789"), n); }
    QString hex(int n) { return of(QStringLiteral("0123456789abcdef"), n); }
    QString alnum(int n)
    {
        return of(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), n);
    }
    QString upperAlnum(int n) { return of(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"), n); }
    QString base64Url(const QByteArray& bytes)
    {
        return QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    }
    QByteArray bytes(int n)
    {
        QByteArray out(n, Qt::Uninitialized);
        for (char& c : out)
            c = char(below(256));
        return out;
    }
    QString uuid() { return QUuid::fromRfc4122(bytes(16)).toString(QUuid::WithoutBraces); }

private:
    QRandomGenerator random_;
};

QString withLuhnDigit(const QString& body)
{
    for (int check = 0; check < 10; ++check)
        if (SecretShape::passesLuhn(body + QString::number(check)))
            return body + QString::number(check);
    return {};
}

QString grouped(const QString& digits, const QList<int>& groups, QChar separator)
{
    QStringList parts;
    int at = 0;
    for (int size : groups) {
        parts.append(digits.mid(at, size));
        at += size;
    }
    if (at < digits.size())
        parts.append(digits.mid(at));
    return parts.join(separator);
}

const QStringList kWords = {
    "the",     "meeting", "moved",   "to",       "Thursday", "please",   "bring",  "invoice", "for",
    "project", "budget",  "review",  "we",       "shipped",  "release",  "notes",  "and",     "a",
    "new",     "build",   "with",    "faster",   "search",   "thanks",   "again",  "order",   "number",
    "phone",   "call",    "me",      "tomorrow", "morning",  "secret",   "garden", "key",     "token",
    "private", "card",    "payment", "was",      "declined", "password", "reset",  "link",    "sent"};

QString sentence(Maker& m)
{
    QStringList words;
    const int count = 4 + m.below(18);
    for (int i = 0; i < count; ++i)
        words.append(m.pick(kWords));
    if (m.below(4) == 0)
        words.insert(m.below(int(words.size())), QString::number(m.below(100000)));
    QString text = words.join(u' ');
    text[0] = text[0].toUpper();
    return text + m.pick(QStringList{".", "!", "?", ":"});
}

// Copies a person makes all day: none of them is a secret.
QStringList ordinaryCorpus()
{
    Maker m(20261207);
    const QList<std::function<QString()>> makers = {
        [&] { return sentence(m); },
        [&] { return sentence(m) + " " + sentence(m) + "\n\n" + sentence(m); },
        [&] {
            return QStringLiteral("for (int %1 = 0; %1 < %2.size(); ++%1)\n    total += %2[%1];")
                .arg(m.pick(QStringList{"i", "j", "row"}), m.pick(QStringList{"items", "values", "rows"}));
        },
        [&] {
            return QStringLiteral(
                       "const token = await fetchToken(\"%1\");\nif (!token) throw new Error(\"no key\");")
                .arg(m.pick(kWords));
        },
        [&] { return QStringLiteral("git checkout -b fix/%1-%2").arg(m.pick(kWords)).arg(m.below(9999)); },
        [&] { return QStringLiteral("{\"id\": \"%1\", \"count\": %2}").arg(m.uuid()).arg(m.below(1000)); },
        [&] {
            return QStringLiteral("https://example.org/%1/%2?id=%3&page=%4")
                .arg(m.pick(kWords), m.pick(kWords), m.uuid())
                .arg(m.below(50));
        },
        [&] { return QStringLiteral("https://git.example.com/team/repo/commit/") + m.hex(40); },
        [&] { return m.uuid(); },
        [&] { return m.uuid().toUpper(); },
        [&] { return m.hex(40); },
        [&] { return m.hex(7); },
        [&] { return m.hex(64); },
        [&] { return m.hex(32); },
        [&] { return QString::fromLatin1(m.bytes(32).toBase64()); },
        [&] { return QStringLiteral("sha256-") + QString::fromLatin1(m.bytes(32).toBase64()); },
        [&] { return QStringLiteral("+1 (%1) %2-%3").arg(m.digits(3), m.digits(3), m.digits(4)); },
        [&] { return QStringLiteral("+44 20 %1 %2").arg(m.digits(4), m.digits(4)); },
        [&] { return QStringLiteral("+49 %1 %2").arg(m.digits(3), m.digits(8)); },
        [&] { return m.digits(10); },
        [&] { return QStringLiteral("00%1%2").arg(m.digits(2), m.digits(11)); },
        [&] {
            return QStringLiteral("978-%1-%2-%3-%4").arg(m.digits(1), m.digits(3), m.digits(5), m.digits(1));
        },
        [&] { return QStringLiteral("978") + m.digits(10); },
        [&] { return QStringLiteral("979") + m.digits(10); },
        [&] { return QStringLiteral("ISBN %1").arg(m.digits(9) + "X"); },
        [&] { return QStringLiteral("%1-%2-%3").arg(m.digits(3), m.digits(7), m.digits(7)); },
        [&] { return QStringLiteral("Order #%1").arg(m.digits(8 + m.below(8))); },
        [&] { return QStringLiteral("ORD-%1-%2").arg(2020 + m.below(7)).arg(m.digits(6)); },
        [&] { return QStringLiteral("PO %1").arg(m.digits(10)); },
        [&] { return QStringLiteral("1Z%1%2").arg(m.upperAlnum(6), m.digits(10)); },
        [&] { return m.digits(12); },
        [&] {
            return grouped(m.digits(22), {4, 4, 4, 4, 4}, u' ');
        },
        [&] {
            return QStringLiteral("DE%1 %2 %3 %4 %5 %6")
                .arg(m.digits(2), m.digits(4), m.digits(4), m.digits(4), m.digits(4), m.digits(2));
        },
        [&] {
            return QStringLiteral("%1.%2.%3.%4")
                .arg(m.below(256))
                .arg(m.below(256))
                .arg(m.below(256))
                .arg(m.below(256));
        },
        [&] {
            return QStringLiteral("2026-%1-%2T%3:%4:00Z")
                .arg(1 + m.below(12))
                .arg(1 + m.below(28))
                .arg(m.below(24))
                .arg(m.below(60));
        },
        [&] { return QStringLiteral("1") + m.digits(15); },
        [&] {
            return QStringLiteral("-----BEGIN PUBLIC KEY-----\n%1\n-----END PUBLIC KEY-----")
                .arg(m.alnum(64));
        },
        [&] {
            return QStringLiteral("ssh-ed25519 %1 user@host")
                .arg(QString::fromLatin1(m.bytes(51).toBase64()));
        },
        [&] { return QStringLiteral("eyJ") + m.alnum(30); },
        [&] { return m.alnum(20); },
        [&] { return QStringLiteral("AKIA is the prefix of an access key id"); },
        [&] { return QStringLiteral("v%1.%2.%3").arg(m.below(10)).arg(m.below(30)).arg(m.below(100)); },
        [&] {
            return QStringLiteral("%1 %2 %3 %4")
                .arg(m.digits(4), m.digits(4), m.digits(4), m.digits(4))
                .replace(0, 1, "9");
        },
    };
    QStringList corpus;
    for (int i = 0; corpus.size() < 2400; ++i)
        corpus.append(makers.at(i % makers.size())());
    return corpus;
}

QString pemBody(Maker& m, int bytes)
{
    const QString base64 = QString::fromLatin1(m.bytes(bytes).toBase64());
    QStringList lines;
    for (qsizetype at = 0; at < base64.size(); at += 64)
        lines.append(base64.mid(at, 64));
    return lines.join(u'\n');
}

QString card(Maker& m, const QString& prefix, int length)
{
    return withLuhnDigit(prefix + m.digits(length - int(prefix.size()) - 1));
}

// Shapes of real secrets, made up here: never a real one.
QList<std::pair<QString, SecretKind>> secretCorpus()
{
    Maker m(7);
    using K = SecretKind;
    const auto jwt = [&](const QByteArray& alg) {
        const QByteArray header = "{\"alg\":\"" + alg + "\",\"typ\":\"JWT\"}";
        const QByteArray payload = "{\"sub\":\"" + QByteArray::number(m.below(1000000)) +
                                   "\",\"iat\":" + QByteArray::number(1700000000 + m.below(9000000)) + "}";
        return m.base64Url(header) + "." + m.base64Url(payload) + "." + m.base64Url(m.bytes(32));
    };
    const QList<std::function<std::pair<QString, K>()>> makers = {
        [&] {
            const QString type = m.pick(QStringList{"RSA PRIVATE KEY", "EC PRIVATE KEY", "PRIVATE KEY",
                                                    "ENCRYPTED PRIVATE KEY", "OPENSSH PRIVATE KEY"});
            return std::pair(QStringLiteral("-----BEGIN %1-----\n%2\n-----END %1-----\n")
                                 .arg(type, pemBody(m, 120 + m.below(2200))),
                             K::PrivateKey);
        },
        [&] {
            return std::pair(QStringLiteral("-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\n"
                                            "DEK-Info: AES-128-CBC,%1\n\n%2\n-----END RSA PRIVATE KEY-----")
                                 .arg(m.hex(32).toUpper(), pemBody(m, 1190)),
                             K::PrivateKey);
        },
        [&] {
            return std::pair(jwt(m.pick(QList<QByteArray>{"HS256", "RS256", "ES384"})), K::WebToken);
        },
        [&] { return std::pair(QStringLiteral("Authorization: Bearer ") + jwt("RS256"), K::WebToken); },
        [&] {
            return std::pair(m.pick(QStringList{"AKIA", "ASIA"}) + m.upperAlnum(16), K::CloudKey);
        },
        [&] { return std::pair(QStringLiteral("AWS_ACCESS_KEY_ID=AKIA") + m.upperAlnum(16), K::CloudKey); },
        [&] { return std::pair(QStringLiteral("AIza") + m.alnum(35), K::CloudKey); },
        [&] {
            return std::pair(QStringLiteral("gh") + m.pick(QStringList{"p", "o", "s", "u", "r"}) + "_" +
                                 m.alnum(36),
                             K::AccessToken);
        },
        [&] { return std::pair(QStringLiteral("export GITHUB_TOKEN=ghp_") + m.alnum(36), K::AccessToken); },
        [&] {
            return std::pair(QStringLiteral("github_pat_") + m.alnum(22) + "_" + m.alnum(59), K::AccessToken);
        },
        [&] { return std::pair(QStringLiteral("glpat-") + m.alnum(20), K::AccessToken); },
        [&] {
            return std::pair(QStringLiteral("xoxb-%1-%2-%3").arg(m.digits(12), m.digits(13), m.alnum(24)),
                             K::BotToken);
        },
        [&] {
            return std::pair(
                QStringLiteral("xoxp-%1-%2-%3-%4").arg(m.digits(11), m.digits(12), m.digits(13), m.hex(32)),
                K::BotToken);
        },
        [&] {
            const QByteArray id =
                QByteArray::number(100000000000000000LL + qint64(m.below(1000000000)) * 100000000LL);
            return std::pair(m.base64Url(id) + "." + m.alnum(6) + "." + m.alnum(38).replace(5, 1, "_"),
                             K::BotToken);
        },
        [&] { return std::pair(QStringLiteral("sk_live_") + m.alnum(24 + m.below(76)), K::PaymentKey); },
        [&] { return std::pair(QStringLiteral("\"rk_live_%1\"").arg(m.alnum(99)), K::PaymentKey); },
        [&] { return std::pair(card(m, "4", 16), K::CardNumber); },
        [&] {
            return std::pair(grouped(card(m, "4", 16), {4, 4, 4}, u' '), K::CardNumber);
        },
        [&] {
            return std::pair(grouped(card(m, QString::number(51 + m.below(5)), 16), {4, 4, 4}, u'-'),
                             K::CardNumber);
        },
        [&] {
            return std::pair(grouped(card(m, QString::number(2221 + m.below(500)), 16), {4, 4, 4}, u' '),
                             K::CardNumber);
        },
        [&] {
            return std::pair(grouped(card(m, m.pick(QStringList{"34", "37"}), 15), {4, 6}, u' '),
                             K::CardNumber);
        },
        [&] { return std::pair(card(m, "6011", 16), K::CardNumber); },
        [&] {
            return std::pair(grouped(card(m, QString::number(3528 + m.below(62)), 16), {4, 4, 4}, u' '),
                             K::CardNumber);
        },
        [&] {
            return std::pair(grouped(card(m, "36", 14), {4, 6}, u' '), K::CardNumber);
        },
        [&] {
            return std::pair(grouped(card(m, "4", 19), {4, 4, 4, 4}, u' '), K::CardNumber);
        },
        [&] { return std::pair(QStringLiteral("  ") + card(m, "53", 16) + "\n", K::CardNumber); },
    };
    QList<std::pair<QString, K>> corpus;
    for (int i = 0; corpus.size() < 1300; ++i)
        corpus.append(makers.at(i % makers.size())());
    return corpus;
}

} // namespace

class TstSecretShape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ordinaryCopiesAreRarelyFlagged();
    void secretShapesAreRecognised();
    void aSecretInsideALongerTextIsNotTheCopy_data();
    void aSecretInsideALongerTextIsNotTheCopy();
    void rawValuesRoundTrip();
};

void TstSecretShape::ordinaryCopiesAreRarelyFlagged()
{
    const QStringList corpus = ordinaryCorpus();
    QVERIFY(corpus.size() >= 2000);
    QStringList flagged;
    for (const QString& text : corpus)
        if (SecretShape::recognise(text))
            flagged.append(text);
    const double share = double(flagged.size()) / double(corpus.size());
    QVERIFY2(share <= 0.005, qPrintable(QStringLiteral("%1 of %2 flagged, e.g. %3")
                                            .arg(flagged.size())
                                            .arg(corpus.size())
                                            .arg(flagged.mid(0, 5).join(" | "))));
}

void TstSecretShape::secretShapesAreRecognised()
{
    const auto corpus = secretCorpus();
    int recognised = 0;
    QStringList missed;
    for (const auto& [text, kind] : corpus) {
        const auto found = SecretShape::recognise(text);
        if (found == kind)
            ++recognised;
        else if (missed.size() < 5)
            missed.append(text.left(120));
    }
    const double share = double(recognised) / double(corpus.size());
    QVERIFY2(share >= 0.95, qPrintable(QStringLiteral("%1 of %2 recognised; missed e.g. %3")
                                           .arg(recognised)
                                           .arg(corpus.size())
                                           .arg(missed.join(" | "))));
}

void TstSecretShape::aSecretInsideALongerTextIsNotTheCopy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("secret");
    const QString key =
        QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----\n%1\n-----END OPENSSH PRIVATE KEY-----")
            .arg(QString(64, u'A'));
    const QString prose =
        QString(QStringLiteral("This paragraph explains how keys are handled. ")).repeated(6);
    QTest::newRow("key with a comment line") << ("# deploy key\n" + key) << true;
    QTest::newRow("key quoted in a long page") << (prose + "\n" + key + "\n" + prose) << false;
    QTest::newRow("key without a body")
        << QStringLiteral("-----BEGIN PRIVATE KEY-----\n-----END PRIVATE KEY-----") << false;
    QTest::newRow("token on its line") << QStringLiteral("token: glpat-abcdefghij0123456789") << true;
    QTest::newRow("token in a script")
        << QStringLiteral("#!/bin/sh\nexport T=glpat-abcdefghij0123456789\nrun") << false;
    QTest::newRow("token in a sentence") << (prose + "glpat-abcdefghij0123456789") << false;
    QTest::newRow("card number in an order") << QStringLiteral("Order 4111 1111 1111 1111 shipped") << false;
    QTest::newRow("card failing Luhn") << QStringLiteral("4111 1111 1111 1112") << false;
    QTest::newRow("card of no network") << withLuhnDigit(QStringLiteral("990000000000000")) << false;
    QTest::newRow("mixed separators") << QStringLiteral("4111 1111-1111 1111") << false;
    QTest::newRow("JWT header without alg")
        << QStringLiteral("eyJ0eXAiOiJKV1QifQ.eyJzdWIiOiIxIn0.c2lnbmF0dXJlc2lnbmF0dXJl") << false;
}

void TstSecretShape::aSecretInsideALongerTextIsNotTheCopy()
{
    QFETCH(QString, text);
    QFETCH(bool, secret);
    QCOMPARE(SecretShape::recognise(text).has_value(), secret);
}

void TstSecretShape::rawValuesRoundTrip()
{
    for (SecretKind kind :
         {SecretKind::PrivateKey, SecretKind::WebToken, SecretKind::CloudKey, SecretKind::AccessToken,
          SecretKind::BotToken, SecretKind::PaymentKey, SecretKind::CardNumber})
        QCOMPARE(SecretShape::fromRawValue(SecretShape::rawValue(kind)), kind);
    QCOMPARE(SecretShape::fromRawValue(u"password"), std::nullopt);
}

QTEST_GUILESS_MAIN(TstSecretShape)
#include "tst_secretshape.moc"
