/*
 * Plays clips through pooled voices. The play calls take a voice, set it up and pass it to Start,
 * which lends it and either plays it at once or puts it in the dialogue or sound effect queue.
 * Completed and cleared voices are collected in a used list; update() resets them, returns them to
 * the pool and then advances both queues. A voice that is playing sits in none of the lists.
 */
#include "game/audio/audio_manager.hpp"

#include <algorithm>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/flow/game_manager.hpp"

namespace {

ink::Transform& createChild(ink::Transform& root, const char* name) {
  ink::Transform& child = ink::GameObject::create(name).transform();
  child.setParent(&root, false);
  return child;
}

// Takes the first voice that still exists, dropping destroyed ones on the way.
AudioObject* takeFirst(std::vector<ink::Ref<AudioObject>>& queue) {
  while (!queue.empty()) {
    AudioObject* voice = queue.front().get();
    queue.erase(queue.begin());
    if (voice) return voice;
  }
  return nullptr;
}

}  // namespace

AudioManager* AudioManager::Create() {
  ink::GameObject& root = ink::GameObject::create("[Audio Manager]");
  AudioManager& manager = root.addComponent<AudioManager>();
  manager.AudioManagerParent = &root.transform();
  ink::dontDestroyOnLoad(root);
  manager.Listener = &root.addComponent<ink::AudioListener>();
  manager.PooledAudioObjectsParent = &createChild(root.transform(), "[Pooled Audio Objects]");
  manager.Ambience = &createChild(root.transform(), "[Ambience]");
  manager.SoundEffects = &createChild(root.transform(), "[Sound Effects]");
  manager.Music = &createChild(root.transform(), "[Music]");
  manager.Dialogue = &createChild(root.transform(), "[Dialogue]");
  return &manager;
}

void AudioManager::Init() {
  QELBehaviour::Init();
  m_FrameHook = ink::Engine::current().addHook(ink::Phase::Input, [this] { ++m_FrameSerial; });
}

ink::AssetPtr<ink::AudioClip> AudioManager::ClipFor(std::string_view clipKey) {
  // The asset manager logs a missing clip once and remembers the miss.
  return GameManager::Instance().GetAudioClip(clipKey);
}

AudioObjectHandle AudioManager::Play(std::string_view clipKey, AudioObjectType audioType, int loops, bool isQueued) {
  return Play(ClipFor(clipKey), audioType, loops, isQueued);
}

AudioObjectHandle AudioManager::Play(const ink::AssetPtr<ink::AudioClip>& clip, AudioObjectType audioType, int loops,
                                     bool isQueued) {
  AudioObject* voice = GetFromPool();
  if (!voice) return {};
  if (!voice->Source) return AudioObjectHandle(*voice);
  voice->Clip = clip;
  voice->Loops = loops;
  // GetFromPool restores pitch, volume and priority but not the blend, so each way of playing sets
  // its own: 0 here for flat sound, 1 in PlayAtPosition for sound placed in the world.
  voice->Source->setSpatialBlend(0.0f);
  voice->IsQueued = isQueued;
  return Start(*voice, audioType, isQueued);
}

AudioObjectHandle AudioManager::PlayAtPosition(std::string_view clipKey, const glm::vec3& position,
                                               AudioObjectType audioType, int loops, bool isQueued,
                                               ink::Transform* parent) {
  return PlayAtPosition(ClipFor(clipKey), position, audioType, loops, isQueued, parent);
}

AudioObjectHandle AudioManager::PlayAtPosition(const ink::AssetPtr<ink::AudioClip>& clip, const glm::vec3& position,
                                               AudioObjectType audioType, int loops, bool isQueued,
                                               ink::Transform* parent) {
  AudioObject* voice = GetFromPool();
  if (!voice) return {};
  if (!voice->Source) return AudioObjectHandle(*voice);
  voice->Clip = clip;
  voice->Loops = loops;
  voice->Source->setSpatialBlend(1.0f);
  voice->SetWorldPosition(position);
  voice->IsQueued = isQueued;
  voice->SetParent(parent);
  return Start(*voice, audioType, isQueued);
}

AudioObjectHandle AudioManager::Start(AudioObject& voice, AudioObjectType audioType, bool isQueued) {
  voice.Lend(*this);
  AudioObjectHandle handle(voice);
  // A queued voice is started by update(), not here, so it waits for the next update even when its
  // queue is empty.
  if (isQueued && audioType == AudioObjectType::DIALOGUE) {
    m_DialogueQueue.emplace_back(&voice);
  } else if (isQueued && audioType == AudioObjectType::SOUND_EFFECT) {
    m_SoundEffectsQueue.emplace_back(&voice);
  } else {
    // Music and ambience are never queued: a queued request of theirs plays at once rather than waiting forever.
    voice.IsQueued = false;
    voice.Play();
  }
  return handle;
}

AudioObject* AudioManager::GetFromPool() {
  // The pool works as a stack: the voice returned last is lent first. A new voice is made only
  // when none is left, so the pool grows with demand.
  if (m_AudioObjectPool.empty()) m_AudioObjectPool.emplace_back(CreateAudioObject());
  AudioObject* voice = m_AudioObjectPool.back().get();
  m_AudioObjectPool.pop_back();
  if (!voice) return GetFromPool();  // destroyed behind the manager's back: take another
  if (ink::AudioSource* source = voice->Source) {
    source->setPitch(1.0f);
    source->setVolume(1.0f);
    source->setPriority(ink::AudioSource::kDefaultPriority);
    voice->sceneObject().setActive(true);
  }
  return voice;
}

AudioObject* AudioManager::CreateAudioObject() { return AudioObject::Create(); }

void AudioManager::SendToPool(AudioObject* voice) {
  if (!voice) return;
  // Reset before it is listed, so the next borrower does not meet the state of the last one.
  voice->ResetForPool();
  m_AudioObjectPool.emplace_back(voice);
}

void AudioManager::HandleAudioObjectOnComplete(AudioObject& voice) {
  // The flag is cleared when a queue starts a voice, so this applies only to one that completes
  // while still waiting.
  if (voice.IsQueued) Unqueue(voice);
  if (m_ActiveDialogue.get() == &voice) m_ActiveDialogue.reset();
  // Parked for the next update() instead of being pooled here, so the voice cannot be lent again
  // while its completion is still being handled. Once the manager is disposed nothing is added.
  if (!IsDisposed) m_UsedAudioObjects.emplace_back(&voice);
}

// A holder that clears its voice hands it back; the voice leaves any queue so the queue never plays a voice twice.
void AudioManager::HandleAudioObjectOnCleared(AudioObject& voice) {
  Unqueue(voice);
  if (m_ActiveDialogue.get() == &voice) m_ActiveDialogue.reset();
  if (!IsDisposed) m_UsedAudioObjects.emplace_back(&voice);
}

void AudioManager::Unqueue(AudioObject& voice) {
  // Both queues are searched, so callers need not know which one holds the voice; erasing an
  // absent voice changes nothing.
  std::erase(m_DialogueQueue, &voice);
  std::erase(m_SoundEffectsQueue, &voice);
}

void AudioManager::update() {
  ReturnUsed();
  UpdateDialogueQueue();
  UpdateSoundEffectQueue();
}

void AudioManager::ReturnUsed() {
  // By index: a voice's reset may not add to the list, but keep the walk safe anyway.
  for (std::size_t i = 0; i < m_UsedAudioObjects.size(); ++i) SendToPool(m_UsedAudioObjects[i].get());
  m_UsedAudioObjects.clear();
}

void AudioManager::UpdateDialogueQueue() {
  // One queued line speaks at a time. The next waits until the active voice completes, is cleared
  // or no longer exists.
  if (m_DialogueQueue.empty() || m_ActiveDialogue) return;
  AudioObject* line = takeFirst(m_DialogueQueue);
  if (!line) return;
  // Set before Play(), so that a voice completing inside that call still clears it; set
  // afterwards, it would hold up the queue.
  m_ActiveDialogue = line;
  line->IsQueued = false;
  line->Play();
}

void AudioManager::UpdateSoundEffectQueue() {
  if (m_SoundEffectsQueue.empty()) return;
  // Effects are spaced by clip length, not by completion, and the timer advances only while
  // something is waiting. After a 2 second clip, with updates of 0.5 seconds and another effect
  // queued, the next one starts on the fourth update.
  m_SoundEffectTimer += ink::Engine::current().time().deltaTime();
  if (m_SoundEffectTimer < m_SoundEffectLength) return;
  m_SoundEffectTimer = 0;
  // Zeroed before the queue is read: if only destroyed voices were left in it, the next effect
  // queued need not wait out an old length.
  m_SoundEffectLength = 0;
  AudioObject* effect = takeFirst(m_SoundEffectsQueue);
  if (!effect) return;
  // The length of one pass, whatever the loop count. A voice without a clip gives 0, so the next
  // effect can follow on the next update.
  m_SoundEffectLength = effect->Clip ? effect->Clip->length() : 0.0f;
  effect->IsQueued = false;
  effect->Play();
}

void AudioManager::ListenerSetActive(bool active) {
  if (Listener) Listener->setEnabled(active);
}

// Returns waiting and used voices to the pool. Voices that are already playing are in none of
// these lists and play on.
void AudioManager::ClearAll() {
  for (VoiceList* list : {&m_UsedAudioObjects, &m_SoundEffectsQueue, &m_DialogueQueue}) {
    VoiceList voices;
    // The list is emptied before the walk, so a reset that changes the member list cannot disturb
    // this loop.
    voices.swap(*list);
    for (auto& voice : voices) SendToPool(voice.get());
  }
}

void AudioManager::DisposeList(VoiceList& list) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (AudioObject* voice = it->get()) voice->Dispose();
  list.clear();
}

void AudioManager::DisposeAll() {
  DisposeList(m_AudioObjectPool);
  DisposeList(m_UsedAudioObjects);
  DisposeList(m_SoundEffectsQueue);
  DisposeList(m_DialogueQueue);
  // Playing voices are in no list, so this search is what reaches them.
  for (AudioObject* voice : ink::World::current().findObjectsOfType<AudioObject>(true)) voice->Dispose();
}

void AudioManager::OnDisposed() {
  // The hook's lambda holds a bare this, so it must be gone before the manager is.
  if (m_FrameHook) ink::Engine::current().removeHook(m_FrameHook);
  m_FrameHook = 0;
  DisposeAll();
  m_ActiveDialogue.reset();
  m_AudioObjectPool = {};
  m_UsedAudioObjects = {};
  m_SoundEffectsQueue = {};
  m_DialogueQueue = {};
  QELBehaviour::OnDisposed();
}
