#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "net/HTTPCookie.h"
#include "net/HTTPHeaders.h"
#include "net/NetConnection.h"

class QTimer;
class HTTPReplyParser;

// The program's HTTP/1.1 client: one request per connection ("Connection:
// close"), directly or through an HTTP proxy that it speaks to itself. Every
// method returns at once; the outcome arrives as signals. A transfer ends in
// PageReceived or FileReceived; or, after its failure's own signal (TCPError,
// ProtocolError, BadRedirection, OperationError), in Cancelled; or, after Stop
// or a redirection that HandleRedirection took over, in nothing.
//
// Owners may start a new request or call Stop from any slot; the client then
// forgets the old transfer. Delete a client with deleteLater(), never inside
// one of its own signals.
//
// The client opens its connection with its first request (NetConnection):
// making a client loads no network library.
class BasicHTTP : public QObject, private NetConnection::Listener {
    Q_OBJECT
public:
    // Time limits of one request with its redirections and retries.
    struct Timeouts {
        int connectMs = 30000;  // to open the connection
        int idleMs = 30000;     // without a byte from the peer
        int totalMs = 120000;   // for the whole request
    };

    static constexpr qint64 MaxHeaderBytes = 64 * 1024;
    static constexpr qint64 MaxPageBytes = 1024 * 1024;  // a page held in memory
    static constexpr int MaxRedirects = 5;
    static constexpr int MaxInformational = 5;  // 1xx headers per request
    static constexpr int MaxAuthorizations = 5;  // retries with credentials per request

    // Where the body goes.
    enum class BodyMode { Memory = 0, File = 1, ByType = 2 };

    explicit BasicHTTP(QObject* parent = nullptr);
    ~BasicHTTP() override;

    // ---- Requests --------------------------------------------------------
    // A page into memory, delivered by PageReceived.
    void Get(const QString& url);
    // A HEAD request; the transfer ends after GotHeaders.
    void GetHeaders(const QString& url);
    // Into file (deleted first), delivered by FileReceived. A file that
    // exists and is no regular file (a pipe, a device, a folder) is neither
    // deleted nor opened: OperationError ("Unable to write to file!", 0).
    void Download(const QString& url, const QString& file);
    // Like Download, but a text reply (or one without a type) stays in memory;
    // the file is deleted, or refused, only once a reply's body goes there.
    void Grab(const QString& url, const QString& file);
    // Continues a download into an existing file, asking for the bytes after
    // those it holds; refuses a file as Download does.
    void Resume(const QString& url, const QString& file);
    // Repeats the last request with these credentials.
    void Authorize(const QString& user, const QString& password);
    // Follows a location (relative ones against the current request's URL).
    void Redirect(const QString& location);

    // Ends the running transfer: bytes buffered for a file are written, then
    // only ProgressChange("Download Cancelled") follows.
    void Stop();
    // Closes the connection without any signal.
    void Cancel();

    // ---- Settings kept from request to request ---------------------------
    // A proxy address that is no valid host (HTTPURL::IsValidHost) makes every
    // request a bad URL.
    void SetProxy(const QString& address, int port, const QString& user, const QString& password);
    void ClearProxy();
    // "User-Agent": name without blanks and "/", then "/" and version ("My Tool", 2: "MyTool/2.0").
    void SetClient(const QString& name, double version);
    // Form pairs (empty names or values skipped), added to the current form;
    // post sends them as a POST body, otherwise as the query.
    void SetForm(const QStringList& names, const QStringList& values, bool post);
    // Ready-made form data with its media type.
    void SetFormDirectly(const QString& contentType, const QString& data, bool sendAfter);
    void ClearForm();
    void SetTimeouts(const Timeouts& timeouts);
    // Request method for the next request ("" means GET).
    void SetCommand(const QString& command);

    // Further request headers, written after the standard ones on every request.
    HTTPHeaders Extras;
    // Body bytes gathered before each append to a target file.
    qint64 BufferSize = 32768;

    // ---- Callbacks (unset: false / no cookies) ---------------------------
    // A reply redirects to location (made absolute); true when the owner takes
    // it over: the client then closes that reply and raises nothing more.
    std::function<bool(const QString& location)> HandleRedirection;
    // The reply asks for credentials; true retries with user and password.
    std::function<bool(QString& user, QString& password)> NeedAuthorization;
    // The "Cookie" header text for a request to domain and path ("" for none).
    std::function<QString(const QString& domain, const QString& path)> AddCookies;

    // ---- State -------------------------------------------------------------
    bool IsBusy() const;
    QString ProxyAddress() const { return proxyAddress; }
    int ProxyPort() const { return proxyPort; }
    QString ProxyUser() const { return proxyUser; }
    QString ProxyPass() const { return proxyPass; }
    QString Client() const { return client; }
    QString Command() const { return command; }
    QString FormData() const { return formData; }
    QString ServerAddress() const { return serverAddress; }
    int ServerPort() const { return serverPort; }
    QString ServerPath() const { return serverPath; }
    // The request target: the server path, or through a proxy the absolute URL.
    QString Path() const { return path; }
    QString User() const { return user; }
    QString CookieDomain() const { return cookieDomain; }
    QString CookiePath() const { return cookiePath; }
    QString Type() const { return type; }
    qint64 Size() const { return size; }
    BodyMode Mode() const { return mode; }
    QString File() const { return file; }
    // The last page (or the bytes not yet written to the file).
    QByteArray Buffer() const { return buffer; }

    // The status texts of ProgressChange, in the order a transfer meets them.
    static inline const QString LookingUpHost = QStringLiteral("Looking Up Host...");
    static inline const QString WaitingForReply = QStringLiteral("Waiting For Reply...");
    static inline const QString ReceivingData = QStringLiteral("Receiving Data...");
    static inline const QString DownloadComplete = QStringLiteral("Download Complete!");
    static inline const QString DownloadCancelled = QStringLiteral("Download Cancelled");

signals:
    void Cancelled();
    // Bytes received (from the file's start when resuming), bytes expected (0
    // while unknown), bytes of this piece.
    void DataProgress(qint64 received, qint64 expected, qint64 piece);
    void FileReceived(const QString& type, const QString& file, bool viaGrab);
    void GotHeaders(int code, const HTTPHeaders& headers, bool informational, bool headersOnly);
    // "Bad URL!" (1), "Server Doesn't Support Resuming" (1), "Unable to write to file!" (0).
    void OperationError(const QString& message, int code);
    // The whole body (de-chunked) with the media type ("text/html").
    void PageReceived(const QString& type, const QByteArray& content, bool viaGrab);
    void ProgressChange(const QString& status);
    // A refused status, a broken limit or a body that cannot be read (framed
    // or coded in a way the client cannot undo): the code and the reply's
    // headers. 0 and an empty list for a header that cannot be read: past the
    // size limit, a status line that is not "HTTP/x.y nnn", a CR or LF that is
    // not the status line's line end, a field line without a token and a colon.
    void ProtocolError(int code, const HTTPHeaders& headers);
    // The connection failed or broke; SocketTimeoutError for a time-out.
    void TCPError(NetError::Code code);
    void FileUpdated(const QString& file, bool final);
    // The connection is open and the request has been written.
    void SockConnected();
    void CookieReceived(const HTTPCookie& cookie, bool expired);
    // A location whose text before its first "/", "?" or "#" holds a ":" and
    // is not "http:".
    void BadRedirection(const QString& location);

private:
    enum class Phase { Idle, Connecting, Waiting, Receiving };

    bool StartRequest(const QString& url);
    void Reconnect(const QString& url, const QString* name, const QString* password);
    bool ParseURL(const QString& url);
    void Init();
    bool BuildRequest();
    bool OtherHost() const;
    void Connect();
    void ConnectionOpened() override;
    void BytesArrived() override;
    void ConnectionFailed(NetError::Code error) override;
    void OnTimeout();
    void Process(const QByteArray& bytes);
    bool HandleHeader();
    bool HandleBodyPiece(const QByteArray& piece);
    bool AppendBuffer();
    void FinishFile(bool atClose);
    void Close();
    void EndTransfer();
    void Fail(NetError::Code error);
    void FailProtocol(int code, const HTTPHeaders& headers);
    void FailOperation(const QString& message, int code);

    std::unique_ptr<NetConnection> connection;  // made for the first request
    QTimer* connectTimer = nullptr;
    QTimer* idleTimer = nullptr;
    QTimer* totalTimer = nullptr;
    std::unique_ptr<HTTPReplyParser> parser;
    Timeouts timeouts;

    Phase phase = Phase::Idle;
    // Changes whenever the owner starts or ends a transfer. Every signal hands
    // control to the owner, who may start another request or stop this one:
    // after each, a changed serial means the transfer that raised it is over.
    quint64 serial = 0;

    QString proxyAddress, proxyUser, proxyPass;
    int proxyPort = 0;
    QString client;
    QString command;
    QString formData, formContentType;
    bool sendFormAfter = false;

    QString originalURL;
    QString currentURL;  // absolute, without credentials: the base of a relative location
    QString user, pass;
    QString serverAddress, serverPath, requestPathOnly, path, hostHeader;
    int serverPort = 0;
    QString cookieDomain, cookiePath;
    QString connectHost;
    int connectPort = 0;
    QString firstHost;
    int firstPort = 0;
    QByteArray requestText;

    QString type;
    qint64 size = 0;
    qint64 resumeSize = 0;
    BodyMode mode = BodyMode::Memory;
    bool viaGrab = false;
    bool rememberSettings = false;
    bool headerReceived = false;
    bool rangeAddedByResume = false;
    QString file;
    QByteArray buffer;
    qint64 bodyReceived = 0;

    int redirects = 0;
    int informational = 0;
    int authorizations = 0;
};
