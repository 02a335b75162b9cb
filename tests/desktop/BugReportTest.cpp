/// The request bridge, and whole bug reports through it, against a real HTTP server on loopback.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>

#include "app/DebugRunHooks.h"
#include "desktop/Catalogue.h"
#include "desktop/CurlBridge.h"
#include "desktop/DesktopFiles.h"
#include "tests/desktop/Sandbox.h"
#include "tests/support/TestPlatform.h"

namespace desktop::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using app::platform::WebRequest;
using app::platform::WebResult;
using httplib::Request;
using httplib::Response;
using Handler = httplib::Server::Handler;

const std::string kImagePath = "/files/upload_image";
const std::string kTicketPath = "/bugs";
const std::string kAttachmentPath = "/files/upload_attachment";
const std::string kFirstShot = "screen_shot_image_22-28-42.png";
const std::string kSecondShot = "screen_shot_image_22-30-54.png";
const std::string kLog = "2021-10-26-log.txt";
const std::string kPassword = "0A1B2C3D-0000-4000-8000-00000000C0DE";
const std::string kNotice = "notice 提示: BUG单创建成功";
const std::string kReport = "{\"hook\": \"testReqCreateBug\"}\n";

/// Reached only by a test that is failing.
constexpr auto kPatience = 20s;

Handler replyWith(int status, const std::string& body) {
  // Captures copies, because the handler may run on a server thread after the arguments are gone.
  return [=](const Request&, Response& response) {
    response.status = status;
    response.set_content(body, "application/json");
  };
}

std::string field(const Request& request, const std::string& name) {
  // httplib files the plain fields of a multipart form together with its uploads, so this reads
  // both kinds.
  return request.get_file_value(name).content;
}

/// Answers as a bug tracker does, except on the paths that have a handler.
class Tracker {
 public:
  // The server is passed in so that one with TLS can take the place of the plain one. The
  // constructor returns only once it is running, so a test can send straight away.
  explicit Tracker(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    // By default the port may be shared, even with a test that runs beside this one.
    server_->set_socket_options([](socket_t) {});
    server_->Get(".*", [this](const Request& request, Response& response) { serve(request, response); });
    server_->Post(".*", [this](const Request& request, Response& response) { serve(request, response); });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("no port on loopback");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!server_->is_running()) {
      if (std::chrono::steady_clock::now() > deadline) {
        server_->stop();
        // The thread must be joined before the throw: the destructor does not run for an object
        // whose constructor fails, and destroying a joinable std::thread ends the program.
        thread_.join();
        throw std::runtime_error("the server on loopback did not start");
      }
      std::this_thread::yield();
    }
  }

  ~Tracker() {
    // Comes first, because a handler still waiting in hold() would keep the server thread from
    // finishing until its own patience ran out.
    release();
    server_->stop();
    thread_.join();
  }

  std::string url(const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_);
  }

  void on(const std::string& path, Handler handler) {
    // Handlers are looked up on server threads, hence the lock; a second call for a path replaces
    // the first.
    const std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
  }

  /// Keeps the handler that calls it from answering before release().
  void hold() {
    std::unique_lock lock(mutex_);
    // Waiting gives up the mutex, so other requests are still recorded and answered while this one
    // is held.
    released_.wait_for(lock, kPatience, [this] { return isReleased_; });
  }

  void release() {
    const std::lock_guard lock(mutex_);
    // Stays set, so a hold() that comes after release() returns at once.
    isReleased_ = true;
    released_.notify_all();
  }

  /// The requests on that path or, given none, all of them.
  std::vector<Request> received(const std::string& path = "") {
    const std::lock_guard lock(mutex_);
    auto requests = received_;
    std::erase_if(requests, [&](const Request& request) { return !path.empty() && request.path != path; });
    return requests;
  }

  /// Tickets count from 1, a picture's markup holds its file name, and the password is echoed.
  void answerAsUsual(const Request& request, Response& response) {
    // The password goes into the answer so that a client which prints or logs answers unmasked is
    // caught. Test handlers call this too, for requests they do not treat specially.
    std::string data = R"({"echo": ")" + request.get_header_value("password") + R"("})";
    if (request.path == kImagePath) {
      data = R"({"html_code": "<img )" + request.get_file_value("image_src_path").filename + R"(>"})";
    } else if (request.path == kTicketPath) {
      data = R"({"Bug": {"id": )" + std::to_string(++tickets_) + "}}";
    }
    response.set_content(R"({"data": )" + data + "}", "application/json");
  }

 private:
  void serve(const Request& request, Response& response) {
    std::unique_lock lock(mutex_);
    // Recorded before it is answered, so received() also shows a request that is still held.
    received_.push_back(request);
    // For a path without a handler this adds an empty one, which tests as false below and leads to
    // the usual answer.
    const Handler handler = handlers_[request.path];
    // The handler must run without the lock, because hold() takes the same mutex and a std::mutex
    // cannot be locked twice by one thread.
    lock.unlock();
    handler ? handler(request, response) : answerAsUsual(request, response);
  }

  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::thread thread_;
  // Atomic because answerAsUsual() runs outside the mutex, possibly for two requests at the same
  // time.
  std::atomic<int> tickets_ = 0;
  // Guards isReleased_, handlers_ and received_, which the test and the server threads share.
  std::mutex mutex_;
  std::condition_variable released_;
  bool isReleased_ = false;
  std::map<std::string, Handler> handlers_;
  std::vector<Request> received_;
};

/// Its certificate is in date and made out to the right address, but signed only by itself.
std::unique_ptr<httplib::Server> selfSignedServer() {
  const Sandbox folder;
  const std::string command = "cd " + shellWord(folder.path("")) +
                              " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes"
                              " -subj /CN=127.0.0.1 -keyout key -out certificate 2>errors";
  EXPECT_EQ(std::system(command.c_str()), 0) << folder.read("errors");
  // Both files are read while the server is constructed, so the folder need not outlive this
  // function.
  return std::make_unique<httplib::SSLServer>(folder.path("certificate").c_str(), folder.path("key").c_str());
}

/// A port that refuses connections: held, so that nobody else takes it, but not listening.
class DeadPort {
 public:
  DeadPort() {
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address_;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address_), size), 0);
    // The address was bound with port 0, which lets the system choose; this reads back the port it
    // chose.
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address_), &size);
  }
  ~DeadPort() { close(socket_); }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address_.sin_port)); }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{};
};

/// The bridge under a frame loop.
struct Frames : app::test::TestPlatform {
  explicit Frames(std::chrono::seconds silence = kPatience) : bridge(console, silence) {
    // Makes curl go straight to loopback even where the environment names a proxy.
    setenv("no_proxy", "*", 1);
  }

  void runUntil(const std::function<bool()>& isDone) {
    // Half of kPatience, so this gives up before a held handler lets go by itself.
    const auto deadline = std::chrono::steady_clock::now() + kPatience / 2;
    while (!isDone()) {
      // A failure returns from this function only, so the caller carries on; if no answer came,
      // send() then stops at results.at(0), which throws.
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << output.str();
      bridge.waitForTraffic(1ms);
      bridge.update();
      scheduler.tick();
    }
  }

  void runToTheEnd() {
    // Both must be idle, since an answer may leave work for a later frame, and that work may send
    // the next request.
    runUntil([this] { return bridge.isIdle() && scheduler.isIdle(); });
  }

  /// Sends it, and expects one answer, on this thread, from a later frame.
  WebResult send(WebRequest request, int code = app::platform::kFormPost) {
    std::vector<WebResult> results;
    request.callback = [&, caller = std::this_thread::get_id()](const WebResult& result) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      results.push_back(result);
      return result.b_is_success;
    };
    bridge.dispatch(code, std::move(request));
    // dispatch() must not answer from within itself, not even for a request that fails at once.
    EXPECT_THAT(results, IsEmpty());
    runToTheEnd();
    // One more frame after the end would bring out a second answer to the same request.
    bridge.update();
    EXPECT_THAT(results, SizeIs(1));
    EXPECT_THAT(output.str(), Not(HasSubstr(kPassword)));
    return results.at(0);
  }

  CurlBridge bridge;
};

WebRequest formTo(const std::string& url, std::map<std::string, app::Value> form = {{"title", "x"}}) {
  WebRequest request;
  request.url = url;
  request.headers = {{"password", kPassword}};
  request.format_data_map = std::move(form);
  return request;
}

TEST(CurlBridge, OnlyA2xxAnswerSucceedsAndNoRedirectIsFollowed) {
  Tracker tracker;
  Tracker elsewhere;
  for (const int status : {200, 201, 301, 302, 307, 308, 401, 500}) {
    // Replaces the handler of the previous round. The Location header goes out with successes too,
    // and points to a second server that must stay without requests.
    tracker.on("/x", [&, status](const Request& request, Response& response) {
      replyWith(status, "the answer")(request, response);
      response.set_header("Location", elsewhere.url() + kTicketPath);
    });
    Frames frames;
    const WebResult result = frames.send(formTo(tracker.url() + "/x"));
    EXPECT_EQ(result.b_is_success, status < 300) << status;
    EXPECT_EQ(frames.bridge.hasFailed(), status >= 300) << status;
    EXPECT_EQ(result.response, "the answer");
    EXPECT_THAT(
        frames.takeOutput(),
        ElementsAre(status < 300 ? "request /x ok" : "request /x failed HTTP " + std::to_string(status)));
  }
  EXPECT_EQ(elsewhere.received().size(), 0);
}

TEST(CurlBridge, OnlyTheTwoFileFieldsAreReadAsPaths) {
  Tracker tracker;
  const Sandbox folder;
  folder.write("file", "content");
  const std::string path = folder.path("file");
  // A path under another field name must arrive as plain text, as must one with the @ that curl's
  // command line takes for a file. The length 5 keeps the zero byte and what follows it; without
  // it the string would end after the first letter.
  const std::map<std::string, app::Value> texts = {
      {"title", path}, {"src_path", path}, {"at", "@" + path}, {"nul", std::string("a\0\r\nb", 5)}};
  auto form = texts;
  form["image_src_path"] = form["file_src_path"] = path;

  EXPECT_TRUE(Frames().send(formTo(tracker.url() + "/x", form)).b_is_success);
  const Request request = tracker.received().at(0);
  EXPECT_EQ(field(request, "image_src_path"), "content");
  EXPECT_EQ(field(request, "file_src_path"), "content");
  for (const auto& [name, text] : texts) EXPECT_EQ(field(request, name), text.text());
}

TEST(CurlBridge, ARequestThatCannotBeSentIsAnsweredAsFailed) {
  Tracker tracker;
  const DeadPort dead;
  const Sandbox folder;
  folder.write("file", "{}");
  const std::string url = tracker.url() + "/x";
  const auto withHeader = [&](const std::string& name, const std::string& value) {
    WebRequest request = formTo(url);
    request.headers[name] = value;
    return request;
  };
  // Each request is paired with words its failure line must contain. A line break in a header
  // could otherwise add a header of its own, such as X-Admin. The address with a user part and a
  // key holds the password twice, and send() checks that the output shows neither.
  const std::pair<WebRequest, const char*> cases[] = {
      {formTo(url, {{"file_src_path", folder.path("missing")}}), "cannot read"},
      {formTo(url, {{"image_src_path", folder.path("")}}), "cannot read"},
      {withHeader("password", kPassword + "\r\nX-Admin: 1"), "line break"},
      {withHeader("password", kPassword + "\n"), "line break"},
      {withHeader("username", "a\rb"), "line break"},
      {withHeader("a\nb", "c"), "line break"},
      {formTo("file://" + folder.path("file")), "protocol"},
      {formTo(tracker.url("ftp") + "/x"), "protocol"},
      {formTo(dead.url() + "/x"), "connect"},
      {formTo(app::replaceAll(dead.url(), "//", "//me:" + kPassword + '@') + "/x?key=" + kPassword),
       "connect"},
      {formTo(""), "URL"},
  };
  for (const auto& [request, reason] : cases) {
    Frames frames;
    EXPECT_FALSE(frames.send(request).b_is_success) << request.url;
    EXPECT_THAT(frames.takeOutput(), ElementsAre(ContainsRegex(std::string(" failed.* ") + reason)));
  }
  // The address is good, so it is the other dispatch code that makes this fail.
  EXPECT_FALSE(Frames().send(formTo(url), 120).b_is_success);
  // The requests with bad headers or unreadable files name a running server, so they must have
  // been refused before anything was sent.
  EXPECT_EQ(tracker.received().size(), 0);
}

TEST(CurlBridge, SendsNothingToAServerWithAnUntrustedCertificate) {
  Tracker tracker(selfSignedServer());
  Frames frames;
  EXPECT_FALSE(frames.send(formTo(tracker.url("https") + kTicketPath)).b_is_success);
  EXPECT_THAT(frames.output.str(), HasSubstr("certificate"));
  // The refusal has to come during the handshake, before the password header or the form leaves
  // the client.
  EXPECT_EQ(tracker.received().size(), 0);
}

TEST(CurlBridge, AnAnswerThatIsCutShortFailsAndIsNotAskedForAgain) {
  Tracker tracker;
  tracker.on("/cut", [](const Request&, Response& response) {
    // Promises 100 bytes, sends 2 and then returns false, which makes the server drop the
    // connection.
    response.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("{}", 2);
      return false;
    });
  });
  Frames frames;
  EXPECT_TRUE(frames.send(formTo(tracker.url() + "/x")).b_is_success);
  EXPECT_FALSE(frames.send(formTo(tracker.url() + "/cut")).b_is_success);
  EXPECT_EQ(tracker.received("/cut").size(), 1);
}

TEST(CurlBridge, GivesUpOnASilentServer) {
  Tracker tracker;
  tracker.on("/x", [&](const Request&, Response&) { tracker.hold(); });
  Frames frames(1s);
  EXPECT_FALSE(frames.send(formTo(tracker.url() + "/x")).b_is_success);
  EXPECT_THAT(frames.takeOutput(), ElementsAre(StartsWith("request /x failed Timeout")));
}

TEST(CurlBridge, WaitsForAnAnswerThatKeepsMovingHoweverLongItTakes) {
  Tracker tracker;
  // Four letters at 700 ms each take about 2.8 seconds. No pause reaches the one-second limit on
  // silence, yet a one-second limit on the whole transfer would cut the answer off.
  const std::string answer = "slow";
  tracker.on("/x", [&](const Request&, Response& response) {
    response.set_chunked_content_provider("text/plain", [&](std::size_t offset, httplib::DataSink& sink) {
      if (offset == answer.size()) {
        sink.done();
      } else {
        std::this_thread::sleep_for(700ms);
        sink.write(&answer[offset], 1);
      }
      return true;
    });
  });
  Frames frames(1s);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(frames.send(formTo(tracker.url() + "/x")).response, answer);
  EXPECT_GT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(CurlBridge, RefusesAnAnswerOfMoreThanOneMebibyte) {
  // The limit itself still passes: 1048576 bytes are accepted and 1048577 are refused.
  constexpr std::size_t kMebibyte = 1 << 20;
  Tracker tracker;
  tracker.on("/most", replyWith(200, std::string(kMebibyte, 'x')));
  tracker.on("/more", replyWith(200, std::string(kMebibyte + 1, 'x')));
  Frames frames;
  EXPECT_EQ(frames.send(formTo(tracker.url() + "/most")).response.size(), kMebibyte);
  EXPECT_FALSE(frames.send(formTo(tracker.url() + "/more")).b_is_success);
  EXPECT_THAT(frames.takeOutput(), ElementsAre("request /most ok", "request /more failed answer too large"));
}

/// Every byte value, and what a careless form writer would take for a boundary.
std::string binaryContent(const std::string& name) {
  std::string bytes = name + "\r\n--\r\n\r\n";
  // The added i / 256 shifts each block of 256 bytes by one, the second starting at 1, so the
  // pattern repeats only after 65536 bytes and a lost or swapped block shows.
  for (int i = 0; i < 300'000; ++i) bytes += static_cast<char>(i + i / 256);
  return bytes + "\r\n";
}

/// A tracker, and a folder with the three files and the settings for it.
struct Desk : Sandbox {
  Desk() {
    for (const auto& name : {kFirstShot, kSecondShot, kLog}) write("Documents/" + name, binaryContent(name));
    environment.insert({{"BUG_TRACKER_URL", tracker.url()},
                        {"BUG_TRACKER_USER", "robot"},
                        {"BUG_TRACKER_PASSWORD", kPassword},
                        {"BUG_TRACKER_WORKSPACE", "20260001"},
                        {"BUG_TRACKER_REPORTER", "ann"}});
  }

  /// Runs the client, which must never give the password away.
  Outcome play(const std::string& feed) const {
    // The fixed time is 81054 seconds into its UTC day, which is 22:30:54, the time that appears
    // in the ticket's title.
    Outcome outcome = run("--feed - --verbose --now 1800052254", feed);
    for (const char* file : {"output", "errors", "Documents/client.log"}) {
      // An empty file would pass the password check without proving anything, so each must have
      // content.
      EXPECT_THAT(read(file), AllOf(Not(IsEmpty()), Not(HasSubstr(kPassword)))) << file;
    }
    return outcome;
  }

  Tracker tracker;
};

TEST(BugReport, ReachesTheTrackerByteForByte) {
  Desk desk;
  const Outcome outcome = desk.play(kReport);
  EXPECT_EQ(outcome.status, 0);
  // Guards the iterator range below; the client prints more after these six lines.
  ASSERT_GT(outcome.output.size(), 6);
  EXPECT_THAT(Lines(outcome.output.begin(), outcome.output.begin() + 6),
              ElementsAre("stage Update", "request /files/upload_image ok", "request /files/upload_image ok",
                          "request /bugs ok", "request /files/upload_attachment ok", kNotice));

  const auto requests = desk.tracker.received();
  // Stops here on a different count, because the checks below index the requests: pictures 0 and
  // 1, ticket 2, attachment 3.
  ASSERT_EQ(requests.size(), 4);
  for (const Request& request : requests) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.get_header_value("username"), "robot");
    EXPECT_EQ(request.get_header_value("password"), kPassword);
    EXPECT_EQ(field(request, "workspace_id"), "20260001");
  }
  Lines files;
  for (const auto& [request, name] :
       {std::pair(0, "image_src_path"), std::pair(1, "image_src_path"), std::pair(3, "file_src_path")}) {
    const auto file = requests[request].get_file_value(name);
    // Compared inside EXPECT_TRUE, so a mismatch prints the file name and not hundreds of
    // thousands of bytes.
    EXPECT_TRUE(file.content == binaryContent(file.filename)) << file.filename;
    files.push_back(file.filename);
  }
  EXPECT_THAT(files, UnorderedElementsAre(kFirstShot, kSecondShot, kLog));

  EXPECT_EQ(field(requests[2], "title"), "Auto-Vorp-BUG_22-30-54");
  EXPECT_EQ(field(requests[2], "reporter"), "ann");
  EXPECT_EQ(field(requests[2], "current_owner"), "ann");
  // The packaged template, found from another working directory.
  EXPECT_THAT(field(requests[2], "description"),
              AllOf(HasSubstr("desktop-player"), HasSubstr("<img " + kFirstShot + ">\n"),
                    HasSubstr("<img " + kSecondShot + ">\n"), Not(HasSubstr("$$"))));
  EXPECT_EQ(field(requests[3], "type"), "bug");
  EXPECT_EQ(field(requests[3], "entry_id"), "1");
  // The tracker's answer is in the log, echo included, while play() has checked that the password
  // in it is not.
  EXPECT_THAT(desk.read("Documents/client.log"), ContainsRegex("@{27} .*echo"));
}

TEST(BugReport, GoesOnAfterAFailedUploadButNotAfterAFailedTicket) {
  // A refusal by status, an answer that is neither JSON nor valid UTF-8, and valid JSON without
  // the expected values. The last two come with status 200, yet the request must be reported as
  // failed.
  const Handler refusal = replyWith(500, "wrong password " + kPassword);
  const Handler garbage = replyWith(200, "<html>\xFF" + kPassword);
  const Handler empty = replyWith(200, R"({"data": {}})");
  const std::pair<std::string, Handler> cases[] = {
      {kImagePath, refusal},  {kImagePath, garbage}, {kImagePath, empty},        {kTicketPath, refusal},
      {kTicketPath, garbage}, {kTicketPath, empty},  {kAttachmentPath, refusal}, {kAttachmentPath, garbage}};
  for (const auto& [path, handler] : cases) {
    Desk desk;
    desk.tracker.on(path, handler);
    const Outcome outcome = desk.play(kReport);
    SCOPED_TRACE(desk.read("output"));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, Contains(StartsWith("request " + path + " failed")));
    // Without a ticket there is nothing to attach to or announce, so the same number, 0 or 1, is
    // expected for notices and attachments.
    const int afterTheTicket = path == kTicketPath ? 0 : 1;
    EXPECT_THAT(outcome.output, Contains(kNotice).Times(afterTheTicket));
    EXPECT_EQ(desk.tracker.received(kAttachmentPath).size(), afterTheTicket);
    // The description lacks picture markup exactly when the picture uploads were the ones that
    // failed.
    EXPECT_EQ(
        field(desk.tracker.received(kTicketPath).at(0), "description").find("<img") == std::string::npos,
        path == kImagePath);
  }
}

TEST(BugReport, AMissingScreenshotCostsOnlyItsOwnPicture) {
  Desk desk;
  std::filesystem::remove(desk.path("Documents/" + kFirstShot));
  const Outcome outcome = desk.play(kReport);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, Contains(kNotice));
  EXPECT_THAT(field(desk.tracker.received(kTicketPath).at(0), "description"),
              AllOf(HasSubstr(kSecondShot), Not(HasSubstr(kFirstShot))));
}

TEST(BugReport, AnEndlessAnswerCostsOnlyItsOwnRequest) {
  Desk desk;
  desk.tracker.on(kImagePath, [&](const Request& request, Response& response) {
    if (request.get_file_value("image_src_path").filename != kFirstShot) {
      desk.tracker.answerAsUsual(request, response);
      return;
    }
    // Announces 600 MiB and sends blanks in pieces of at most 64 KiB until the client hangs up and
    // the write fails.
    response.set_content_provider(std::size_t{600} << 20, "application/json",
                                  [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                    static const std::string blanks(std::size_t{1} << 16, ' ');
                                    return sink.write(blanks.data(), std::min(length, blanks.size()));
                                  });
  });
  const Outcome outcome = desk.play(kReport + kOpenWindow);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output,
              IsSupersetOf<Lines>({"request /files/upload_image failed answer too large",
                                   "request /files/upload_image ok", "request /bugs ok", kNotice, kWindow}));
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  // ru_maxrss is in KiB on Linux, so the limit is 300 MiB, half of the announced answer: a client
  // that kept it all would exceed it.
  EXPECT_LT(usage.ru_maxrss, 300 << 10) << "KiB at most";
}

TEST(BugReport, TheTicketIdGoesBackDigitForDigit) {
  // The first id is one above 2 to the 53rd, which a double cannot hold; the second is one above
  // the largest signed 64-bit integer; the last is text whose leading zeros must stay.
  for (const std::string id :
       {"9007199254740993", "9223372036854775808", "112026000100100012345678", R"("007")"}) {
    Desk desk;
    desk.tracker.on(kTicketPath, replyWith(200, R"({"data": {"Bug": {"id": )" + id + "}}}"));
    EXPECT_EQ(desk.play(kReport).status, 0);
    EXPECT_EQ(field(desk.tracker.received(kAttachmentPath).at(0), "entry_id"), app::replaceAll(id, "\"", ""));
  }
}

TEST(BugReport, TwoAtOnceFileTwoTickets) {
  Desk desk;
  // Seven seconds after 22:30:54 is 22:31:01, which the second title writes as 22-31-1, without
  // padding.
  const Outcome outcome = desk.play(kReport + "{\"wait\": 7}\n" + kReport);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, Contains(kNotice).Times(2));
  const auto fields = [&](const std::string& path, const std::string& name) {
    Lines values;
    for (const Request& request : desk.tracker.received(path)) values.push_back(field(request, name));
    return values;
  };
  EXPECT_THAT(fields(kTicketPath, "title"),
              UnorderedElementsAre("Auto-Vorp-BUG_22-30-54", "Auto-Vorp-BUG_22-31-1"));
  EXPECT_THAT(fields(kAttachmentPath, "entry_id"), UnorderedElementsAre("1", "2"));
}

TEST(BugReport, AMissingSettingIsNamedAndNothingIsSent) {
  Desk desk;
  const auto complete = desk.environment;
  for (const std::string setting : {"URL", "USER", "PASSWORD", "WORKSPACE", "REPORTER"}) {
    const std::string name = "BUG_TRACKER_" + setting;
    // Restored in each round, so that one setting at a time is missing.
    desk.environment = complete;
    desk.environment.erase(name);
    const Outcome outcome = desk.play(kReport);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, Contains("-:1: not set in the environment: " + name));
    EXPECT_THAT(outcome.output, Each(Not(StartsWith("request"))));
  }
  EXPECT_EQ(desk.tracker.received().size(), 0);
}

/// A report in this process.
struct LocalReport : Frames {
  explicit LocalReport(std::chrono::seconds silence = kPatience) : Frames(silence) {
    // A template of just this placeholder makes the description consist of the picture markup
    // alone, so a test can compare it line by line.
    desk.write("resources/AutoVorp/auto_vorp_bug_template.txt", "$$picture_url_list$$");
  }

  // Declared before tracker, realFiles and hooks, which are built from it.
  Desk desk;
  Tracker& tracker = desk.tracker;
  DesktopFiles realFiles{desk.path("Documents"), desk.path("resources")};
  Catalogue goods;
  // Held by pointer so that a test can destroy it mid-report, and declared last so that it is
  // destroyed before the objects it was given.
  std::unique_ptr<app::DebugRunHooks> hooks = std::make_unique<app::DebugRunHooks>(
      app::platform::Platform{clock, realFiles, log, server, events, scheduler, services, system, system,
                              screens, screens, launcher},
      bridge, goods, app::BugTrackerSettings{tracker.url(), "robot", kPassword, "20260001", "ann"});
};

/// Run until one picture is answered while the other's answer is held back.
struct HalfAnsweredReport : LocalReport {
  explicit HalfAnsweredReport(const std::string& slowShot) {
    tracker.on(kImagePath, [this, slowShot](const Request& request, Response& response) {
      if (request.get_file_value("image_src_path").filename == slowShot) tracker.hold();
      tracker.answerAsUsual(request, response);
    });
    hooks->testReqCreateBug();
    int laterFrames = 0;
    // The count starts once the first answer is printed; the 50 further frames give a report that
    // does not wait for both pictures time to send its ticket too early.
    runUntil([&] { return !output.str().empty() && ++laterFrames > 50; });
  }
};

TEST(BugReport, BothPicturesAreInFlightTogetherAndMayBeAnsweredInEitherOrder) {
  for (const std::string& slowShot : {kFirstShot, kSecondShot}) {
    HalfAnsweredReport report(slowShot);
    // A single line means the ticket has not been answered while a picture is outstanding.
    EXPECT_THAT(report.takeOutput(), ElementsAre("request /files/upload_image ok"));
    report.tracker.release();
    report.runToTheEnd();
    EXPECT_THAT(linesOf(field(report.tracker.received(kTicketPath).at(0), "description")),
                UnorderedElementsAre("<img " + kFirstShot + ">", "<img " + kSecondShot + ">"));
    EXPECT_THAT(report.screens.notices, SizeIs(1));
  }
}

TEST(BugReport, ATicketThatIsNeverAnsweredEndsTheReportWithoutANotice) {
  LocalReport report(1s);
  report.tracker.on(kTicketPath, [&](const Request&, Response&) { report.tracker.hold(); });
  report.hooks->testReqCreateBug();
  report.runToTheEnd();
  EXPECT_THAT(report.takeOutput(),
              ElementsAre("request /files/upload_image ok", "request /files/upload_image ok",
                          StartsWith("request /bugs failed Timeout")));
  EXPECT_THAT(report.screens.notices, IsEmpty());
  EXPECT_THAT(report.tracker.received(kAttachmentPath), IsEmpty());
}

TEST(BugReport, GoesNoFurtherOnceItsOwnerIsDestroyed) {
  HalfAnsweredReport report(kFirstShot);
  // The bridge still has the unanswered picture in flight, and its answer must now lead to nothing
  // when it arrives.
  report.hooks.reset();
  report.tracker.release();
  report.runToTheEnd();
  EXPECT_EQ(report.tracker.received().size(), 2);
  EXPECT_THAT(report.screens.notices, IsEmpty());
}

TEST(BugReport, TheClientCanCloseInTheMiddleOfOne) {
  const HalfAnsweredReport report(kFirstShot);
  // Proves that a request is still open; the real test is the destruction that follows, in which
  // hooks goes first, then desk with its tracker, and the bridge, as a base class member, after
  // them.
  EXPECT_FALSE(report.bridge.isIdle());
}

}  // namespace
}  // namespace desktop::test
