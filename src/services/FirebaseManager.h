// Remote configuration: one fetch that copies each remote value into the named, typed entries
// listed on the manager and raises each entry's change event; and the frame-rate band report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/object.h"
#include "host/services/remote_config.h"

class FirebaseManager : public host::Behaviour {
 public:
  enum class FPSAnalyticsState : int32_t { Normal = 0, Average = 1, Poor = 2 };

  struct FirebaseRemoteData {
    enum class DataType : int32_t { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };
    std::string name;
    DataType type = DataType::NUMBER;
    int32_t DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;
    host::Event<FirebaseRemoteData&> onFetched;
  };

  static host::Ref<FirebaseManager> instance;

  std::vector<FirebaseRemoteData> remote_Data;
  bool isInstance = false;

  void Awake() override;

  void FetchFireBase();
  void FetchDataAsync();
  void FetchComplete(host::FetchTaskState task);
  void OnRemoteDataFetched();
  void SendFpsAnalytics(int FpsState);

  // A remote number as the entries keep it: truncated towards zero and held in the 32-bit range
  // (out-of-range values take the nearest end; a value that is not a number becomes 0).
  static int32_t toEntryNumber(double v);

  static void ResetStatics() { instance = nullptr; }
};
