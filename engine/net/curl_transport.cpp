/*
 * Runs HTTP requests on one worker thread so that the game thread does not wait for the network.
 * send() queues a request in a shared mailbox and wakes the worker, which drives the transfers
 * through a libcurl multi handle and puts results back for takeFinished(). The mailbox mutex
 * guards both queues and the shutdown flags. On destruction the owner asks the worker to stop and
 * waits a bounded time; a worker that is still busy is detached and keeps the mailbox alive
 * through its own share.
 */
#include "engine/net/curl_transport.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/log/log.hpp"

namespace ink::net {

namespace {

using std::chrono::milliseconds;

void initCurlOnce() {
  static std::once_flag once;
  // Never cleaned up: an abandoned worker may still be inside libcurl when the process ends.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The lower bound of 1 ms matters because libcurl takes a zero timeout as its default, which for
// the whole transfer means no limit. A total of 20000 ms becomes 15000.
CurlTransportOptions capped(CurlTransportOptions o) {
  o.connectTimeout = std::clamp(o.connectTimeout, milliseconds(1), milliseconds(5000));
  o.totalTimeout = std::clamp(o.totalTimeout, milliseconds(1), milliseconds(15000));
  o.shutdownWait = std::clamp(o.shutdownWait, milliseconds(0), milliseconds(1000));
  return o;
}

// State shared by the owner and the worker; the worker keeps it alive if it outlives the owner.
struct Mailbox {
  CurlTransportOptions options;
  std::mutex mutex;
  std::condition_variable workerGone;
  CURLM* multi = nullptr;  // cleaned up by the worker under `mutex`, so a wake-up never touches a dead handle
  std::deque<std::pair<uint64_t, HttpRequest>> waiting;
  std::vector<HttpResult> finished;
  bool stopping = false;
  bool workerDone = false;

  // Call with the mutex held, so the worker cannot clean up the handle in between. A wake-up sent
  // before the worker polls is not lost: the next poll returns at once.
  void wake() {
    if (multi) curl_multi_wakeup(multi);
  }
};

struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  std::string body;
  size_t maxBody = 0;
  bool overflow = false;
  char error[CURL_ERROR_SIZE] = {};
};

size_t collectBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // With a limit of 1000 and 900 bytes held, a chunk of 200 is refused whole and the flag records
  // why the transfer failed.
  if (t->body.size() + n > t->maxBody) {
    t->overflow = true;
    return 0;  // makes libcurl fail the transfer
  }
  t->body.append(data, n);
  return n;
}

// The worker's side: transfers in flight, keyed by their easy handle.
class Worker {
 public:
  explicit Worker(std::shared_ptr<Mailbox> box) : box_(std::move(box)) {}

  void run() {
    while (startWaiting()) {
      int running = 0;
      curl_multi_perform(box_->multi, &running);
      collectDone();
      // Sleeps until a socket is ready, a wake-up arrives or a second passes, so an idle worker
      // costs little.
      curl_multi_poll(box_->multi, nullptr, 0, 1000, nullptr);
    }
    abandonAll();
  }

 private:
  // Moves new requests into libcurl; false once the owner is stopping.
  bool startWaiting() {
    std::deque<std::pair<uint64_t, HttpRequest>> fresh;
    {
      std::lock_guard lock(box_->mutex);
      if (box_->stopping) return false;
      // Taking the whole queue keeps the lock short. The requests are started after it is released
      // because start() may call finish(), which locks the same mutex.
      fresh.swap(box_->waiting);
    }
    for (auto& [id, request] : fresh) start(id, request);
    return true;
  }

  void start(uint64_t id, const HttpRequest& request) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->maxBody = box_->options.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy) {
      // Reported as a result so that the caller waiting on this id still hears back.
      finish(HttpResult{id, 0, {}, "cannot create a transfer"});
      return;
    }
    const CurlTransportOptions& o = box_->options;
    CURL* e = t->easy;
    // libcurl copies string options, so the request may go away once this function returns.
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which is unsuitable in a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, o.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.totalTimeout.count()));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "inktide/" INKTIDE_VERSION);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_multi_add_handle(box_->multi, e);
    // libcurl holds pointers to the Transfer and its error buffer, so it lives on the heap and
    // does not move when ownership passes to the map.
    transfers_.emplace(e, std::move(t));
  }

  void collectDone() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(box_->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = transfers_.find(msg->easy_handle);
      if (it == transfers_.end()) continue;
      // The result is built first because it reads the easy handle, and msg itself is no longer
      // valid once that handle is removed.
      finish(resultOf(*it->second, msg->data.result));
      release(*it->second);
      transfers_.erase(it);
    }
  }

  static HttpResult resultOf(Transfer& t, CURLcode code) {
    HttpResult r;
    r.id = t.id;
    if (code != CURLE_OK) {
      // An overflow is tested first, as libcurl would describe it only as a write error.
      r.error = t.overflow ? "answer too long" : (t.error[0] ? t.error : curl_easy_strerror(code));
      return r;
    }
    // An HTTP error is not a transfer error: a 404 comes back with status 404, its body and no
    // error text.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(t.body);
    return r;
  }

  void finish(HttpResult result) {
    std::lock_guard lock(box_->mutex);
    box_->finished.push_back(std::move(result));
  }

  void release(Transfer& t) {
    curl_multi_remove_handle(box_->multi, t.easy);
    curl_easy_cleanup(t.easy);
  }

  void abandonAll() {
    // Easy handles must leave the multi handle before it is cleaned up. Transfers cut off here
    // produce no result.
    for (auto& [easy, t] : transfers_) release(*t);
    transfers_.clear();
    std::lock_guard lock(box_->mutex);
    curl_multi_cleanup(box_->multi);
    box_->multi = nullptr;
    box_->workerDone = true;
    box_->workerGone.notify_all();
  }

  std::shared_ptr<Mailbox> box_;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(CurlTransportOptions options) : box_(std::make_shared<Mailbox>()) {
    initCurlOnce();
    box_->options = capped(std::move(options));
    box_->multi = curl_multi_init();
    if (!box_->multi) {
      log::error("HTTP transport unavailable: libcurl could not start.");
      return;
    }
    // Options and the multi handle are set before the thread starts, so the worker can read them
    // without the lock.
    thread_ = std::thread([box = box_] { Worker(box).run(); });
  }

  ~CurlTransport() override {
    if (!thread_.joinable()) return;
    std::unique_lock lock(box_->mutex);
    box_->stopping = true;
    box_->wake();
    // Waiting releases the mutex, which the worker needs to see stopping and to finish its
    // cleanup.
    const bool gone = box_->workerGone.wait_for(lock, box_->options.shutdownWait, [&] { return box_->workerDone; });
    lock.unlock();
    if (gone) {
      thread_.join();
    } else {
      log::warning("HTTP worker still busy at shutdown; its requests are abandoned.");
      thread_.detach();  // it owns a share of the mailbox and ends on its own
    }
  }

  uint64_t send(HttpRequest request) override {
    std::lock_guard lock(box_->mutex);
    const uint64_t id = nextId_++;
    if (!box_->multi) {
      // Without libcurl the failure still arrives through takeFinished(), like any other result.
      box_->finished.push_back(HttpResult{id, 0, {}, "no HTTP transport"});
      return id;
    }
    box_->waiting.emplace_back(id, std::move(request));
    box_->wake();
    return id;
  }

  std::vector<HttpResult> takeFinished() override {
    std::lock_guard lock(box_->mutex);
    return std::exchange(box_->finished, {});
  }

 private:
  std::shared_ptr<Mailbox> box_;
  std::thread thread_;
  uint64_t nextId_ = 1;
};

}  // namespace

std::unique_ptr<HttpTransport> makeCurlTransport(CurlTransportOptions options) {
  return std::make_unique<CurlTransport>(std::move(options));
}

}  // namespace ink::net
