// A bare line forwarder, the yardstick of the relay's speed: connections are grouped by four in the
// order they arrive, and every line is passed to the others of its group. No placement rules, no
// checks, no limits, no log.
#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int port = 0;
    for (int k = 1; k + 1 < argc; ++k)
        if (QByteArray(argv[k]) == "--port") port = QByteArray(argv[k + 1]).toInt();
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) return 1;
    std::printf("bare forwarder listening on 127.0.0.1 port %d\n", server.serverPort());
    std::fflush(stdout);
    std::vector<QTcpSocket*> peers;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            const std::size_t group = peers.size() / 4;
            peers.push_back(s);
            s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, group, &peers] {
                while (s->canReadLine()) {
                    const QByteArray line = s->readLine();
                    for (std::size_t k = group * 4; k < peers.size() && k < group * 4 + 4; ++k)
                        if (peers[k] && peers[k] != s &&
                            peers[k]->state() == QAbstractSocket::ConnectedState) {
                            peers[k]->write(line);
                            peers[k]->flush();
                        }
                }
            });
        }
    });
    return QCoreApplication::exec();
}
