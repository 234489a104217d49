/*
 * Runs one HTTP request at a time over a connection object and reports its progress and result
 * through signals. The request starters (Get, GetHeaders, Download, Grab, Resume) go through
 * StartRequest, which ends any transfer, parses the URL and resets per-request state in Init;
 * Connect then builds the request text and opens the connection. The connection's callbacks feed
 * received bytes through Process to a reply parser, whose header, body and completion events go to
 * HandleHeader, HandleBodyPiece and FinishFile. `phase` decides which callbacks still count, and
 * `serial` is read before each signal or callback and compared after, because a slot may stop the
 * request or start another; a changed serial makes the method return untouched. Three single-shot
 * timers (connect, idle, whole request) end in Fail.
 */
#include "net/BasicHTTP.h"

#include "net/HTTPModule.h"
#include "net/HTTPReplyParser.h"
#include "net/HTTPRequest.h"
#include "net/HTTPURL.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <limits>

namespace {

const QString UnableToWrite = QStringLiteral("Unable to write to file!");

// A target that may be deleted, created or appended to: a regular file (or a
// link to one), or nothing. Opening a pipe waits until someone reads it, and
// deleting a device or a pipe destroys what is not the download's to touch.
bool isFileOrAbsent(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() || (!info.exists() && !info.isSymLink());
}

}

BasicHTTP::BasicHTTP(QObject* parent)
    : QObject(parent), parser(std::make_unique<HTTPReplyParser>(MaxHeaderBytes))
{
    // The three timers share OnTimeout, so any one expiring fails the request with a socket
    // timeout.
    for (QTimer** timer : {&connectTimer, &idleTimer, &totalTimer}) {
        *timer = new QTimer(this);
        (*timer)->setSingleShot(true);
        connect(*timer, &QTimer::timeout, this, &BasicHTTP::OnTimeout);
    }
}

BasicHTTP::~BasicHTTP()
{
    // No report may reach a client, nor a signal an owner, that is being destroyed.
    connection.reset();
}

// ---- Requests -----------------------------------------------------------

bool BasicHTTP::StartRequest(const QString& url)
{
    // Raising the serial first makes any method further up the stack, which captured the old
    // value, return rather than act on the new request.
    ++serial;
    EndTransfer();
    // The limits are reset only here, not by Reconnect, so they count across a whole chain of
    // redirections and authorization retries.
    redirects = informational = authorizations = 0;
    if (!ParseURL(url))
        return false;
    // The first server is remembered so that OtherHost can keep credentials and cookies from
    // servers reached by redirection.
    firstHost = serverAddress;
    firstPort = serverPort;
    Init();
    return true;
}

void BasicHTTP::Get(const QString& url)
{
    if (StartRequest(url))
        Connect();
}

void BasicHTTP::GetHeaders(const QString& url)
{
    if (!StartRequest(url))
        return;
    command = QStringLiteral("HEAD");
    Connect();
}

void BasicHTTP::Download(const QString& url, const QString& target)
{
    if (!StartRequest(url))
        return;
    file = target;
    mode = BodyMode::File;
    if (!isFileOrAbsent(file)) {
        FailOperation(UnableToWrite, 0);
        return;
    }
    // Unlike Grab, Download empties the target before connecting, whatever type the reply turns
    // out to have.
    if (QFile::exists(file))
        QFile::remove(file);
    Connect();
}

void BasicHTTP::Grab(const QString& url, const QString& target)
{
    if (!StartRequest(url))
        return;
    // The target is deleted only once the reply's type sends the body there.
    file = target;
    mode = BodyMode::ByType;
    Connect();
}

void BasicHTTP::Resume(const QString& url, const QString& target)
{
    if (!StartRequest(url))
        return;
    file = target;
    mode = BodyMode::File;
    if (!isFileOrAbsent(file)) {
        FailOperation(UnableToWrite, 0);
        return;
    }
    const qint64 held = QFile(file).size();
    // Example: a 5000-byte partial file asks for "Range: bytes=5000-". Any earlier Range is
    // removed first so the header is not sent twice.
    if (QFile::exists(file) && held > 0) {
        resumeSize = held;
        Extras.Remove(QStringLiteral("Range"));
        Extras.Add(QStringLiteral("Range"), QStringLiteral("bytes=%1-").arg(held));
        rangeAddedByResume = true;
    }
    Connect();
}

void BasicHTTP::Authorize(const QString& name, const QString& password)
{
    // Raising the serial stops the method that asked for credentials, if it is still on the stack.
    ++serial;
    Reconnect(originalURL, &name, &password);
}

void BasicHTTP::Redirect(const QString& location)
{
    ++serial;
    bool otherScheme = false;
    // With no current URL the location is taken as given; the other-scheme flag is not checked
    // here, unlike in HandleHeader.
    const QString target = currentURL.isEmpty() ? location : HTTPURL::Resolve(currentURL, location, otherScheme);
    Reconnect(target, nullptr, nullptr);
}

// Repeats the transfer at url, keeping its mode, file and extra headers (and
// the clock of the whole request).
void BasicHTTP::Reconnect(const QString& url, const QString* name, const QString* password)
{
    // Close rather than EndTransfer: the total timer keeps running, so a redirected or
    // reauthorized request stays within one time limit.
    Close();
    if (!ParseURL(url))
        return;
    // Init keeps mode, file, resume size and Range for a repeated transfer, then resets this flag
    // itself.
    rememberSettings = true;
    Init();
    // Credentials given explicitly replace those ParseURL took from the URL; they are set after
    // Init, which does not touch them.
    if (name) {
        user = *name;
        pass = *password;
    }
    Connect();
}

bool BasicHTTP::ParseURL(const QString& url)
{
    user.clear();
    pass.clear();
    HTTPURL parsed;
    // An invalid proxy address fails the request as a bad URL too, with code 1.
    if (!HTTPURL::Parse(url, parsed) || (!proxyAddress.isEmpty() && !HTTPURL::IsValidHost(proxyAddress))) {
        FailOperation(QStringLiteral("Bad URL!"), 1);
        return false;
    }
    user = parsed.User;
    pass = parsed.Pass;
    serverAddress = parsed.Host;
    serverPort = parsed.Port;
    serverPath = parsed.ServerPath();
    requestPathOnly = parsed.EncodedPath;
    hostHeader = parsed.HostHeader();
    currentURL = parsed.Absolute();
    originalURL = url.trimmed();
    cookieDomain = parsed.CookieDomain();
    cookiePath = parsed.CookiePath();
    // Through a proxy the connection goes to the proxy and the request line carries the absolute
    // URL; directly, only the server path.
    if (!proxyAddress.isEmpty()) {
        connectHost = HTTPURL::ConnectAddress(proxyAddress);
        connectPort = proxyPort;
        path = currentURL;
    } else {
        connectHost = HTTPURL::ConnectAddress(serverAddress);
        connectPort = serverPort;
        path = serverPath;
    }
    return true;
}

void BasicHTTP::Init()
{
    // A POST with no form data left falls back to GET, as after a successful POST has cleared its
    // form.
    if (command.isEmpty())
        command = QStringLiteral("GET");
    else if (formData.isEmpty() && command.compare(u"POST", Qt::CaseInsensitive) == 0)
        command = QStringLiteral("GET");
    type.clear();
    buffer.clear();
    size = 0;
    bodyReceived = 0;
    if (!rememberSettings) {
        mode = BodyMode::Memory;
        resumeSize = 0;
        file.clear();
        // A range asked for by an earlier Resume would cut the next page.
        if (rangeAddedByResume)
            Extras.Remove(QStringLiteral("Range"));
        rangeAddedByResume = false;
    }
    if (BufferSize <= 0)
        BufferSize = 32768;
    if (client.isEmpty())
        client = QStringLiteral("BasicHTTP/1.0");
    rememberSettings = false;
    headerReceived = false;
    viaGrab = false;
    parser->Reset();
}

bool BasicHTTP::BuildRequest()
{
    // A form not sent as a body goes into the query, once: e.g. path "/s" with form "q=a" becomes
    // "/s?q=a", and clearing the form keeps a reconnect from appending it again.
    if (!formData.isEmpty() && !sendFormAfter) {
        path += u'?' + formData;
        formData.clear();
    }
    HTTPRequest request;
    request.Command = command;
    request.Target = path;
    request.Client = client;
    request.Host = hostHeader;
    request.FormData = formData;
    request.FormContentType = formContentType;
    request.User = user;
    request.Pass = pass;
    request.ViaProxy = !proxyAddress.isEmpty();
    request.ProxyUser = proxyUser;
    request.ProxyPass = proxyPass;
    // Credentials and cookies meant for the first server stay with it.
    const bool otherHost = OtherHost();
    // Extras holds names and values as parallel lists, copied pair by pair.
    for (qsizetype i = 0; i < Extras.Field.size(); ++i) {
        const QString& name = Extras.Field[i];
        if (otherHost && (name.compare(u"Authorization", Qt::CaseInsensitive) == 0
                          || name.compare(u"Cookie", Qt::CaseInsensitive) == 0))
            continue;
        request.Extras.Field.append(name);
        request.Extras.Value.append(Extras.Value[i]);
    }
    if (AddCookies)
        request.Cookie = AddCookies(serverAddress, serverPath);
    requestText = request.Text();
    // An empty request text counts as failure, and Connect reports it as a bad URL.
    return !requestText.isEmpty();
}

bool BasicHTTP::OtherHost() const
{
    return serverAddress.compare(firstHost, Qt::CaseInsensitive) != 0 || serverPort != firstPort;
}

void BasicHTTP::Connect()
{
    // BuildRequest calls AddCookies, which may stop this request or start another.
    const quint64 s = serial;
    const bool built = BuildRequest();
    if (s != serial)
        return;
    if (!built) {
        FailOperation(QStringLiteral("Bad URL!"), 1);
        return;
    }
    phase = Phase::Connecting;
    // The total timer starts only when it is not already running, so a Reconnect does not restart
    // the whole request's clock; EndTransfer stops it.
    if (!totalTimer->isActive())
        totalTimer->start(timeouts.totalMs);
    connectTimer->start(timeouts.connectMs);
    emit ProgressChange(LookingUpHost);
    // The ProgressChange slot may have stopped or replaced the request, so connecting would be
    // stale.
    if (s != serial || phase != Phase::Connecting)
        return;
    // The connection object is built once and reused for each later request.
    if (!connection)
        connection = NewNetConnection(*this);
    connection->ConnectToHost(connectHost, quint16(connectPort));
}

// ---- Settings -----------------------------------------------------------

void BasicHTTP::SetProxy(const QString& address, int port, const QString& name, const QString& password)
{
    proxyAddress = address;
    proxyPort = port;
    proxyUser = name;
    proxyPass = password;
}

void BasicHTTP::ClearProxy()
{
    proxyAddress.clear();
    proxyUser.clear();
    proxyPass.clear();
    proxyPort = 0;
}

void BasicHTTP::SetClient(const QString& name, double version)
{
    // Spaces and slashes are removed so that the name stays one token before its version: "My
    // App", 2 gives "MyApp/2.0".
    QString n = name;
    n.remove(u' ');
    n.remove(u'/');
    client = n + u'/' + QString::number(version, 'f', 1);
}

void BasicHTTP::SetForm(const QStringList& names, const QStringList& values, bool post)
{
    formContentType = QStringLiteral("application/x-www-form-urlencoded");
    sendFormAfter = post;
    if (post)
        command = QStringLiteral("POST");
    // Pairs are taken up to the shorter list, pairs with an empty name or value are skipped, and
    // the data is appended to any form already set.
    for (qsizetype i = 0; i < names.size() && i < values.size(); ++i) {
        if (names[i].isEmpty() || values[i].isEmpty())
            continue;
        if (!formData.isEmpty())
            formData += u'&';
        formData += HTTPModule::FormEncode(names[i]) + u'=' + HTTPModule::FormEncode(values[i]);
    }
}

void BasicHTTP::SetFormDirectly(const QString& contentType, const QString& data, bool sendAfter)
{
    formContentType = contentType;
    formData = data;
    sendFormAfter = sendAfter;
}

// Clearing the command lets Init choose GET for the next request.
void BasicHTTP::ClearForm()
{
    formData.clear();
    command.clear();
}

void BasicHTTP::SetTimeouts(const Timeouts& t)
{
    timeouts = t;
}

void BasicHTTP::SetCommand(const QString& method)
{
    command = method;
}

bool BasicHTTP::IsBusy() const
{
    return phase != Phase::Idle;
}

// ---- Connection events --------------------------------------------------

void BasicHTTP::ConnectionOpened()
{
    // An open that arrives after the request has ended or moved on is ignored.
    if (phase != Phase::Connecting)
        return;
    const quint64 s = serial;
    connectTimer->stop();
    phase = Phase::Waiting;
    idleTimer->start(timeouts.idleMs);
    emit ProgressChange(WaitingForReply);
    if (s != serial)
        return;
    connection->Write(requestText);
    emit SockConnected();
}

void BasicHTTP::BytesArrived()
{
    if (phase != Phase::Waiting && phase != Phase::Receiving)
        return;
    const QByteArray bytes = connection->ReadAll();
    // An empty read leaves the idle timer as it was, so repeated empty notifications cannot keep a
    // stalled reply alive.
    if (bytes.isEmpty())
        return;
    idleTimer->start(timeouts.idleMs);
    Process(bytes);
}

void BasicHTTP::ConnectionFailed(NetError::Code error)
{
    if (phase == Phase::Idle)
        return;
    // The rest is processed before the error is judged, since it may complete the reply or start a
    // new request.
    const quint64 s = serial;
    // What the peer sent before it closed is still readable and comes first.
    if (phase == Phase::Waiting || phase == Phase::Receiving) {
        const QByteArray rest = connection->ReadAll();
        // A CR header's last CR waits for the byte after it, which may be none.
        const bool closed = error == NetError::RemoteHostClosedError;
        if (closed)
            parser->EndOfInput();
        if (!rest.isEmpty() || closed)
            Process(rest);
        if (s != serial || phase == Phase::Idle)
            return;
    }
    // A reply whose body ends at the close completes normally; any other close or error fails the
    // request.
    if (error == NetError::RemoteHostClosedError && headerReceived && parser->EndsAtClose()) {
        FinishFile(true);
        return;
    }
    Fail(error);
}

void BasicHTTP::OnTimeout()
{
    if (phase == Phase::Idle)
        return;
    Fail(NetError::SocketTimeoutError);
}

// ---- The reply ----------------------------------------------------------

void BasicHTTP::Process(const QByteArray& bytes)
{
    const quint64 s = serial;
    parser->Feed(bytes);
    // Events are taken until the parser needs more bytes. Each handler returns false when the
    // request ended, failed or was replaced.
    for (;;) {
        if (s != serial || phase == Phase::Idle)
            return;
        switch (parser->Next()) {
        case HTTPReplyParser::Event::NeedMore:
            return;
        case HTTPReplyParser::Event::Header:
            if (!HandleHeader())
                return;
            break;
        case HTTPReplyParser::Event::Body:
            if (!HandleBodyPiece(parser->TakeBody()))
                return;
            break;
        case HTTPReplyParser::Event::Complete:
            FinishFile(false);
            return;
        case HTTPReplyParser::Event::Error:
            FailProtocol(parser->Code(), parser->Headers());
            return;
        }
    }
}

bool BasicHTTP::HandleHeader()
{
    const quint64 s = serial;
    headerReceived = true;
    phase = Phase::Receiving;
    emit ProgressChange(ReceivingData);
    if (s != serial)
        return false;

    const int code = parser->Code();
    const HTTPHeaders headers = parser->Headers();
    const bool toHead = command.compare(u"HEAD", Qt::CaseInsensitive) == 0;
    const bool accepted = (code >= 100 && code <= 399) || code == 401;
    // Replies from 100 to 399, and 401, go on; e.g. 404 fails at once. More than MaxInformational
    // interim 1xx replies also fail.
    if (!accepted || (code < 200 && ++informational > MaxInformational)) {
        FailProtocol(code, headers);
        return false;
    }

    QString location;
    QString authUser, authPass;
    // Of an informational reply only the status counts: its fields describe
    // no body and ask for nothing.
    for (qsizetype i = 0; code >= 200 && i < headers.Field.size(); ++i) {
        const QString& name = headers.Field[i];
        const QString& value = headers.Value[i];
        if (name.compare(u"Content-Type", Qt::CaseInsensitive) == 0) {
            type = HTTPReplyParser::FieldValue(value);
        } else if (name.compare(u"Location", Qt::CaseInsensitive) == 0) {
            // A Location counts only on 201 and 3xx replies.
            if (code == 201 || (code >= 300 && code <= 399))
                location = HTTPReplyParser::Utf8Value(HTTPReplyParser::LocationValue(value));
        } else if (name.compare(u"Set-Cookie", Qt::CaseInsensitive) == 0) {
            HTTPCookie cookie;
            if (cookie.Parse(value, cookieDomain, cookiePath, requestPathOnly)) {
                emit CookieReceived(cookie, cookie.Expired());
                if (s != serial)
                    return false;
            }
        } else if (name.compare(u"WWW-Authenticate", Qt::CaseInsensitive) == 0) {
            // Credentials are not handed to a server that a redirection reached.
            if (OtherHost() || !NeedAuthorization)
                continue;
            // The NeedAuthorization callback fills in the credentials and tells whether to retry.
            // Retries are capped by MaxAuthorizations, and each one repeats the original URL.
            const bool retry = NeedAuthorization(authUser, authPass);
            if (s != serial)
                return false;
            if (retry) {
                if (++authorizations > MaxAuthorizations) {
                    FailProtocol(code, headers);
                    return false;
                }
                Reconnect(originalURL, &authUser, &authPass);
                return false;
            }
        }
    }

    // HEAD and OPTIONS end at their first final header, since no body is read for them.
    const bool headersOnly = code >= 200 && (toHead || command.compare(u"OPTIONS", Qt::CaseInsensitive) == 0);
    emit GotHeaders(code, headers, code < 200, headersOnly);
    if (s != serial)
        return false;

    // After an interim reply the parser expects a further header; headerReceived is cleared so a
    // close before it fails rather than completes.
    if (code < 200) {
        headerReceived = false;
        parser->NextHeader();
        return true;
    }
    // Clearing the command makes the next request a GET unless it is set again.
    if (headersOnly) {
        command.clear();
        EndTransfer();
        return false;
    }
    // A successful reply uses up the form and method, so a later request does not resend a POST; a
    // redirection keeps both for Reconnect.
    if (code < 300) {
        formData.clear();
        command.clear();
    }
    if (!location.isEmpty()) {
        bool otherScheme = false;
        const QString target = HTTPURL::Resolve(currentURL, location, otherScheme);
        // A redirection to another scheme is not followed: the transfer ends, BadRedirection is
        // emitted, and Cancelled follows unless a slot started another request.
        if (otherScheme) {
            EndTransfer();
            emit BadRedirection(location);
            if (s != serial)
                return false;
            emit Cancelled();
            return false;
        }
        // When the HandleRedirection callback takes the target, the transfer just ends, with no
        // further signal from here.
        const bool taken = HandleRedirection && HandleRedirection(target);
        if (s != serial)
            return false;
        if (taken) {
            EndTransfer();
            return false;
        }
        if (++redirects > MaxRedirects) {
            FailProtocol(code, headers);
            return false;
        }
        Reconnect(target, nullptr, nullptr);
        return false;
    }
    // A 3xx without a Location, or a 401 that brought no retry, fails as a protocol error.
    if ((code >= 300 && code <= 399) || code == 401) {
        FailProtocol(code, headers);
        return false;
    }
    // A resumed download needs a 206 or a Content-Range; otherwise the whole body would be
    // appended to the part already held.
    if (resumeSize > 0 && code != 206 && headers.Get(QStringLiteral("Content-Range")).isEmpty()) {
        FailOperation(QStringLiteral("Server Doesn't Support Resuming"), 1);
        return false;
    }
    if (mode == BodyMode::ByType) {
        // Example: "image/png" has major type "image" and goes to the file; "text/html" or a
        // missing type keeps the body in memory.
        const QString major = type.contains(u'/') ? type.left(type.indexOf(u'/')) : type;
        if (type.isEmpty() || major.compare(u"text", Qt::CaseInsensitive) == 0) {
            mode = BodyMode::Memory;
            file.clear();
        } else {
            mode = BodyMode::File;
        }
        viaGrab = true;
    }
    // Only a body kept in memory is held to MaxPageBytes; a limit of 0 is passed for a file.
    if (!parser->BeginBody(resumeSize, mode == BodyMode::Memory ? MaxPageBytes : 0, toHead)) {
        FailProtocol(code, headers);
        return false;
    }
    // The bytes already held plus an announced length must still be a count.
    if (parser->BodyLength() > std::numeric_limits<qint64>::max() - resumeSize) {
        FailProtocol(code, headers);
        return false;
    }
    // A grabbed target is touched only for a body that will be written to it.
    if (viaGrab && mode == BodyMode::File) {
        if (!isFileOrAbsent(file)) {
            FailOperation(UnableToWrite, 0);
            return false;
        }
        if (QFile::exists(file))
            QFile::remove(file);
    }
    // Expected total size: e.g. 5000 bytes held plus 3000 announced gives 8000. A negative length,
    // no length announced, gives 0.
    size = parser->BodyLength() < 0 ? 0 : parser->BodyLength() + resumeSize;
    return true;
}

bool BasicHTTP::HandleBodyPiece(const QByteArray& piece)
{
    const quint64 s = serial;
    bodyReceived += piece.size();
    // The page buffer is built through AppendToPage with the announced length; a file body is
    // simply buffered until written.
    if (mode == BodyMode::Memory)
        HTTPReplyParser::AppendToPage(buffer, piece, parser->BodyLength());
    else
        buffer.append(piece);
    if (mode == BodyMode::Memory) {
        emit DataProgress(buffer.size(), size, piece.size());
        if (s != serial)
            return false;
        return true;
    }
    // File progress counts the bytes held before resuming: 5000 held and 1200 received report
    // 6200.
    emit DataProgress(resumeSize + bodyReceived, size, piece.size());
    if (s != serial)
        return false;
    // The piece that completes the file is written by FinishFile.
    if (buffer.size() >= BufferSize && !parser->BodyDone()) {
        if (!AppendBuffer())
            return false;
        emit FileUpdated(QString(file), false);
        if (s != serial)
            return false;
    }
    return true;
}

bool BasicHTTP::AppendBuffer()
{
    QFile target(file);
    // Looked at again at each append: the target may have been replaced meanwhile.
    const bool written = !file.isEmpty() && isFileOrAbsent(file)
        && target.open(QIODevice::WriteOnly | QIODevice::Append) && target.write(buffer) == buffer.size()
        && target.flush();
    if (!written) {
        FailOperation(UnableToWrite, 0);
        return false;
    }
    buffer.clear();
    return true;
}

void BasicHTTP::FinishFile(bool atClose)
{
    const quint64 s = serial;
    if (mode == BodyMode::File) {
        const bool hadBytes = !buffer.isEmpty();
        if (!AppendBuffer())
            return;
        // At a close the last bytes are reported as a file update ending with true, as Fail and
        // Stop do for an ended file.
        if (atClose && hadBytes) {
            emit FileUpdated(QString(file), true);
            if (s != serial)
                return;
        }
    }
    emit ProgressChange(DownloadComplete);
    if (s != serial)
        return;
    // The transfer is ended before the result is emitted, so a slot can start another request at
    // once.
    EndTransfer();
    // Copies: a request that an owner starts in its slot empties the members.
    const QString mediaType = type;
    if (mode == BodyMode::Memory) {
        const QByteArray page = buffer;
        emit PageReceived(mediaType, page, viaGrab);
    } else {
        const QString target = file;
        emit FileReceived(mediaType, target, viaGrab);
    }
}

// ---- Ending -------------------------------------------------------------

void BasicHTTP::Close()
{
    connectTimer->stop();
    idleTimer->stop();
    phase = Phase::Idle;
    if (connection)
        connection->Abort();
}

void BasicHTTP::EndTransfer()
{
    Close();
    totalTimer->stop();
}

void BasicHTTP::Fail(NetError::Code error)
{
    const quint64 s = serial;
    // Bytes already received are written before the error is reported, so the file keeps
    // everything that arrived; a failed write reports that failure instead.
    if (mode == BodyMode::File && headerReceived && !buffer.isEmpty()) {
        if (!AppendBuffer())
            return;
        emit FileUpdated(QString(file), true);
        if (s != serial)
            return;
    }
    EndTransfer();
    emit TCPError(error);
    if (s == serial)
        emit Cancelled();
}

void BasicHTTP::FailOperation(const QString& message, int code)
{
    const quint64 s = serial;
    EndTransfer();
    emit OperationError(message, code);
    if (s == serial)
        emit Cancelled();
}

void BasicHTTP::FailProtocol(int code, const HTTPHeaders& headers)
{
    const quint64 s = serial;
    const HTTPHeaders list = headers;  // the parser's own list is emptied by the next request
    EndTransfer();
    emit ProtocolError(code, list);
    if (s == serial)
        emit Cancelled();
}

void BasicHTTP::Stop()
{
    // Stop raises the serial so callers up the stack return, writes what was buffered and emits
    // DownloadCancelled, where Cancel only ends the transfer silently.
    ++serial;
    const quint64 s = serial;
    if (phase != Phase::Idle && mode == BodyMode::File && headerReceived && !buffer.isEmpty()) {
        if (AppendBuffer()) {
            emit FileUpdated(QString(file), true);
            if (s != serial)
                return;
        } else if (s != serial) {
            return;
        }
    }
    EndTransfer();
    emit ProgressChange(DownloadCancelled);
}

void BasicHTTP::Cancel()
{
    ++serial;
    EndTransfer();
}
