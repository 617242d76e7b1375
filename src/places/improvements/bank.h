#pragma once

#include "places/improvements/producing_place.h"

namespace bw {

// Takes deposits, adds interest each year, and every few years lays the whole balance out to be collected.
class Bank : public ProducingPlace {
 public:
  explicit Bank(const NodeTemplate& nodeTemplate);

  int Balance() const { return StatValue(); }
  void SetBalance(int balance) { SetStatValue(balance); }
  // What entering would pay in.
  static int GetDepositValue();

  std::string GetEnterText() const override;
  void PlayerEnters() override;

 protected:
  void OnCreate() override;
  std::vector<FormatArg> GetDescriptionArgs() const override;

 private:
  Routine DoDeposit();

  float _interest;
  RoutineHandle _depositRoutine;
};

// A balance one year on. It stops at the largest int.
int WithInterest(int balance, float interest);

}  // namespace bw
