// Which links a preview may load: never this computer, the local network or a link with
// credentials, however the host is written.
#include "module/quickSearch/view/subViews/LinkPreviewPolicy.h"

#include <QTest>

using Verdict = LinkPreviewPolicy::Verdict;
Q_DECLARE_METATYPE(LinkPreviewPolicy::Verdict)

class TestLinkPreviewPolicy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void judge_data();
    void judge();
    void resolvedAddresses();
};

void TestLinkPreviewPolicy::judge_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<Verdict>("verdict");
    const auto row = [](const char* url, Verdict verdict) { QTest::newRow(url) << QString(url) << verdict; };

    row("https://example.org/reset?token=1", Verdict::allowed);
    row("http://93.184.216.34/", Verdict::allowed);
    row("https://[2606:2800:220:1:248:1893:25c8:1946]/", Verdict::allowed);
    row("https://192.168.example.com/", Verdict::allowed);

    row("file:///etc/passwd", Verdict::notWeb);
    row("javascript:alert(1)", Verdict::notWeb);
    row("https:///nohost", Verdict::notWeb);

    row("https://user:secret@example.org/", Verdict::credentials);
    row("https://user@example.org/", Verdict::credentials);

    // Names
    row("http://localhost:8080/", Verdict::localHost);
    row("http://LOCALHOST./", Verdict::localHost);
    row("http://app.localhost/", Verdict::localHost);
    row("http://printer.local/", Verdict::localHost);
    row("http://nas.home.arpa/", Verdict::localHost);
    row("http://router/", Verdict::localHost);
    // IPv4, in every form a browser reads
    row("http://127.0.0.1/", Verdict::localHost);
    row("http://127.1/", Verdict::localHost);
    row("http://2130706433/", Verdict::localHost);
    row("http://0x7f000001/", Verdict::localHost);
    row("http://0x7f.1/", Verdict::localHost);
    row("http://0177.0.0.1/", Verdict::localHost);
    row("http://0.0.0.0/", Verdict::localHost);
    row("http://10.1.2.3/", Verdict::localHost);
    row("http://172.16.0.1/", Verdict::localHost);
    row("http://172.31.255.255/", Verdict::localHost);
    row("http://192.168.1.1/", Verdict::localHost);
    row("http://169.254.169.254/latest/meta-data/", Verdict::localHost);
    row("http://100.64.0.1/", Verdict::localHost);
    row("http://224.0.0.1/", Verdict::localHost);
    // IPv6
    row("http://[::1]/", Verdict::localHost);
    row("http://[::]/", Verdict::localHost);
    row("http://[fc00::1]/", Verdict::localHost);
    row("http://[fd12:3456::1]/", Verdict::localHost);
    row("http://[fe80::1]/", Verdict::localHost);
    row("http://[::ffff:127.0.0.1]/", Verdict::localHost);
    row("http://[::ffff:7f00:1]/", Verdict::localHost);
    row("http://[::ffff:192.168.0.1]/", Verdict::localHost);
    row("http://[64:ff9b::a00:1]/", Verdict::localHost);
    row("http://[2002:c0a8:101::]/", Verdict::localHost);
    // Just outside the private ranges
    row("http://172.32.0.1/", Verdict::allowed);
    row("http://11.0.0.1/", Verdict::allowed);
}

void TestLinkPreviewPolicy::judge()
{
    QFETCH(QString, url);
    QFETCH(Verdict, verdict);
    QCOMPARE(LinkPreviewPolicy::judge(QUrl(url)), verdict);
    if (verdict != Verdict::allowed)
        QVERIFY(!LinkPreviewPolicy::reason(verdict).isEmpty());
}

void TestLinkPreviewPolicy::resolvedAddresses()
{
    // What a public-looking name resolves to is judged as well.
    for (const char* local : {"127.0.0.53", "10.0.0.7", "fe80::2", "::ffff:10.0.0.1"})
        QVERIFY2(LinkPreviewPolicy::isLocalAddress(QHostAddress(QString(local))), local);
    for (const char* global : {"93.184.216.34", "2606:4700::6810:85e5"})
        QVERIFY2(!LinkPreviewPolicy::isLocalAddress(QHostAddress(QString(global))), global);
}

QTEST_GUILESS_MAIN(TestLinkPreviewPolicy)
#include "tst_linkpreviewpolicy.moc"
