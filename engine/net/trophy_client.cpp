/*
 * Runs sign-in, trophy fetches and unlocks as asynchronous requests, driven once per frame by an
 * Input-phase hook. send files each request in requests_ under its transport id; pump pairs
 * finished results with them and gives them to handle, which classifies the result and dispatches
 * on the kind of call. user_ stays empty until onAuth accepts the credentials, and it gates both
 * fetches and unlocks. Unlocks also pass through the UnlockQueue, whose due entries are replayed
 * after sign-in.
 */
#include "engine/net/trophy_client.hpp"

#include <chrono>

#include "engine/io/paths.hpp"
#include "engine/log/log.hpp"
#include "engine/net/trophy_api.hpp"

namespace ink::net {

// How one request ended, seen from the client.
struct RequestOutcome {
  ServiceAnswer service;  // meaningful when `failure` is empty
  std::string failure;    // why the request failed; empty when the service answered
  bool retryable = false; // no answer, a server error or a garbled answer: may work later

  bool ok() const { return failure.empty(); }
};

namespace {

// Folds transport errors, HTTP statuses and service answers into one outcome. AlreadyAchieved
// leaves `failure` empty, so it passes ok() like a success.
RequestOutcome classify(const HttpResult& result) {
  RequestOutcome a;
  if (!result.answered()) {
    a.failure = result.error;
    a.retryable = true;
  } else if (result.status != 200) {
    a.failure = "HTTP status " + std::to_string(result.status);
    // Server errors and "too many requests" can pass with time: 503 and 429 are retryable, 404 is
    // not.
    a.retryable = result.status >= 500 || result.status == 429;
  } else {
    a.service = readAnswer(result.body);
    if (a.service.kind == ServiceAnswer::Kind::Malformed) {
      a.failure = "malformed answer";
      a.retryable = true;
    } else if (a.service.kind == ServiceAnswer::Kind::Refused) {
      a.failure = "refused: " + a.service.message;
    }
  }
  return a;
}

}  // namespace

TrophyClientSettings TrophyClientSettings::fromEnvironment() {
  TrophyClientSettings s;
  s.config = loadTrophyConfig(trophyConfigFile());
  return s;
}

TrophyClient::~TrophyClient() {
  // The hook captures `this`, so it must be gone before the members it uses are torn down.
  if (engine_) engine_->removeHook(hook_);
  transport_.reset();  // waits a bounded time for the worker
}

TrophyClient* TrophyClient::instance() {
  Engine* engine = Engine::tryCurrent();
  return engine ? engine->findService<TrophyClient>() : nullptr;
}

void TrophyClient::start(Engine& engine, TrophyClientSettings settings) {
  if (engine_) {
    log::warning("Trophy client already started; ignoring the second start.");
    return;
  }
  engine_ = &engine;
  config_ = std::move(settings.config);
  clock_ = std::move(settings.clock);
  // Installed even without credentials; pump then returns at once because transport_ stays null.
  hook_ = engine.addHook(Phase::Input, [this] { pump(); });
  if (!config_.credentials) {
    log::info("Trophies: no player credentials, nobody is signed in.");
    return;
  }
  const auto queueFile =
      settings.queueFile.empty() ? paths::stateDir() / "trophy_queue.json" : std::move(settings.queueFile);
  queue_ = std::make_unique<UnlockQueue>(queueFile);
  // Must come before signIn, because a successful sign-in replays the loaded entries.
  queue_->load();
  transport_ = settings.transport ? std::move(settings.transport) : makeCurlTransport(settings.http);
  signIn();
}

void TrophyClient::fetchTrophy(int trophyId, TrophyCallback done, CallbackGuard guard) {
  if (!user_ || trophyId <= 0) return;  // trophy numbers are positive; -1 marks one the game has not assigned
  send(Call::Fetch, fetchTrophyUrl(config_, trophyId), trophyId, std::move(done), std::move(guard));
}

void TrophyClient::unlockTrophy(const Trophy& trophy) {
  if (!user_ || trophy.id <= 0) return;  // awards made while nobody is signed in are not kept for later
  queue_->add(user_->name, trophy.id, now());
  // Sent whatever back-off the queue entry carries; only replayQueue respects notBefore.
  sendUnlock(trophy.id);
}

void TrophyClient::pump() {
  if (!transport_) return;
  for (HttpResult& r : transport_->takeFinished()) arrived_.push_back(std::move(r));
  const uint64_t thisFrame = frame();
  std::vector<HttpResult> ready;
  // Sorts the arrived results: those with no matching request are dropped, those whose request was
  // sent in this frame stay, and the rest move to `ready`. A request sent in frame 10 is thus
  // handled in frame 11 at the earliest. Handlers run after this loop, so they never change
  // arrived_ while it is being walked.
  std::erase_if(arrived_, [&](HttpResult& r) {
    auto it = requests_.find(r.id);
    if (it == requests_.end()) return true;
    if (it->second.frame >= thisFrame) return false;
    ready.push_back(std::move(r));
    return true;
  });
  for (const HttpResult& r : ready) {
    // Taking the node out first keeps the request alive for the handler while requests_ is free to
    // grow, and pending() no longer counts it.
    auto node = requests_.extract(r.id);  // the handler may send new requests
    handle(node.mapped(), r);
  }
  if (signInRetryAt_ && now() >= *signInRetryAt_) signIn();
}

void TrophyClient::signIn() {
  // Cleared before sending, or pump would send another sign-in every frame until the answer came.
  signInRetryAt_.reset();
  send(Call::Auth, authUrl(config_));
}

void TrophyClient::send(Call call, const std::string& url, int trophyId, TrophyCallback done, CallbackGuard guard) {
  // Filing the request after the transport has it is sound because results are only collected
  // later, by takeFinished in pump.
  const uint64_t id = transport_->send(HttpRequest{url});
  requests_.emplace(id, Request{call, trophyId, frame(), std::move(done), std::move(guard)});
}

void TrophyClient::sendUnlock(int trophyId) {
  if (!unlocking_.insert(trophyId).second) return;  // one unlock of a trophy in flight is enough
  send(Call::Unlock, addAchievedUrl(config_, trophyId), trophyId);
}

void TrophyClient::handle(const Request& request, const HttpResult& result) {
  const RequestOutcome answer = classify(result);
  switch (request.call) {
    case Call::Auth: onAuth(answer); break;
    case Call::Fetch: onFetch(request, answer, result); break;
    case Call::Unlock: onUnlock(request, answer); break;
  }
}

void TrophyClient::onAuth(const RequestOutcome& answer) {
  if (answer.ok()) {
    signInFailures_ = 0;
    // Set before replayQueue, which dereferences user_. Nothing resets it afterwards, so onUnlock
    // can rely on it too.
    user_ = TrophyUser{config_.credentials->username};
    log::info("Trophies: signed in as " + user_->name + ".");
    replayQueue();
    return;
  }
  log::error("Trophy sign-in failed: " + answer.failure);
  // The count rises before it is used, so the first failure waits 60 seconds and the second 120. A
  // refusal sets no retry time, which leaves the player signed out for this run.
  if (answer.retryable) signInRetryAt_ = now() + UnlockQueue::backoffSeconds(++signInFailures_);
}

void TrophyClient::onFetch(const Request& request, const RequestOutcome& answer, const HttpResult& result) {
  const std::string what = "Fetching trophy " + std::to_string(request.trophyId) + " failed: ";
  if (!answer.ok()) {
    log::error(what + answer.failure);
    return;
  }
  // A successful answer may still lack the wanted trophy, so the body is read again for that id.
  const std::optional<Trophy> trophy = readTrophy(result.body, request.trophyId);
  if (!trophy) {
    log::error(what + "the answer holds no such trophy");
    return;
  }
  if (request.done && request.guard.alive()) request.done(*trophy);
}

void TrophyClient::onUnlock(const Request& request, const RequestOutcome& answer) {
  // Cleared whatever the outcome, otherwise sendUnlock would turn down this trophy for the rest of
  // the run.
  unlocking_.erase(request.trophyId);
  const std::string trophy = "trophy " + std::to_string(request.trophyId);
  if (answer.ok()) {
    queue_->remove(user_->name, request.trophyId);
    log::info("Trophies: " + trophy + " unlocked.");
  } else if (answer.retryable) {
    queue_->postpone(user_->name, request.trophyId, now());
    log::warning("Unlocking " + trophy + " failed (" + answer.failure + "); it will be retried on a later run.");
  } else {
    // A refusal that is not retryable would only repeat, so the entry leaves the queue instead of
    // being replayed on each run.
    queue_->remove(user_->name, request.trophyId);
    log::error("Unlocking " + trophy + " failed: " + answer.failure);
  }
}

void TrophyClient::replayQueue() {
  for (const QueuedUnlock& u : queue_->due(user_->name, now())) sendUnlock(u.trophyId);
}

int64_t TrophyClient::now() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

uint64_t TrophyClient::frame() const { return engine_->time().frameCount(); }

}  // namespace ink::net
