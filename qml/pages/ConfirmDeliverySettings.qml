import Tavo 1.0

// The parameter-set page that does "delivery".
ParamSetPage {
    action: "delivery"
    level: MenuLevel.ConfirmDeliverySettings
}
